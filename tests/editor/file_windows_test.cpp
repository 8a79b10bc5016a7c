// The program's file windows as the coach sees them: the filter list shows each pattern once,
// and a window whose folder is missing starts in the home folder, never in the current folder.
#include "editor/file_dialogs.h"
#include "platform/filtered_save_dialog.h"
#include "platform/save_dialog.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct SeenWindow {
    QStringList filters;
    QString folder;
};

// Opens a file window with action, reads what it shows and cancels it.
SeenWindow Look(const std::function<void()>& action)
{
    SeenWindow seen;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            seen.filters = dialog->nameFilters();
            seen.folder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    closer.start();
    action();
    return seen;
}

const QString PlayFilter = "Dadariru Marvolen (*.kdz)|*.kdz|Any file (*.*)|*.*";
const QString ListFilter = "Dadariru Marvolen Short List(*.lst)|*.lst|Dadariru Marvolen Complete list(*.clt)|*.clt";

} // namespace

TEST(FileWindows, FiltersShowEachPatternOnceAndAMissingFolderGivesTheHomeFolder)
{
    const QString home = QDir::homePath();
    const QString existing = MakeTestDir("file-window-start");
    const QString missing = existing + "/gone";
    // The current folder is somewhere else, as the build folder is when the program is started there.
    const QString previousCurrent = QDir::currentPath();
    QDir::setCurrent(MakeTestDir("current-folder"));

    const struct {
        const char* window;
        QString folder;
        std::function<void(const QString& folder)> open;
        QStringList filters;
        QString startsIn;
    } cases[] = {
        {"play save", missing,
         [](const QString& folder) { ChooseSaveFile(nullptr, {"Save", folder, "Run", PlayFilter, "kdz"}); },
         {"Dadariru Marvolen (*.kdz)", "Any file (*.*)"}, home},
        {"list open", existing,
         [](const QString& folder) { ChooseOpenFiles(nullptr, {"Open", folder, "", ListFilter, "lst"}); },
         {"Dadariru Marvolen Short List(*.lst)", "Dadariru Marvolen Complete list(*.clt)"}, existing},
        {"backup save", "",
         [](const QString& folder) {
             ChooseSaveFile(nullptr, {"Save", folder, "all", "Dadariru Marvolen Backup|*.bak", "bak"});
         },
         {"Dadariru Marvolen Backup (*.bak)"}, home},
        {"export save", missing,
         [](const QString& folder) {
             AskSaveFileName(nullptr, {"Export", folder, "run.html", "HTML files|*.html", "html"});
         },
         {"HTML files (*.html)"}, home},
        {"picture save", missing,
         [](const QString& folder) {
             FilteredSaveRequest request{"Image", "Windows Bitmap (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png",
                                         1, "bmp", folder, "run.bmp"};
             ExecuteFilteredSaveDialog(nullptr, request);
         },
         {"Windows Bitmap (*.bmp)", "Portable Network Graphics (*.png)"}, home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const SeenWindow seen = Look([&] { c.open(c.folder); });
        EXPECT_EQ(seen.filters.join(" | ").toStdString(), c.filters.join(" | ").toStdString());
        EXPECT_EQ(seen.folder.toStdString(), c.startsIn.toStdString());
    }
    QDir::setCurrent(previousCurrent);
}
