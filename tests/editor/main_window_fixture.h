#pragma once
// The main window over a fresh installation for each test: its own folders (program, data,
// documents, temporary), data modules, a play root that the test fills with plays, and
// recorded message boxes. The start-up runs when the test asks for it.
#include "data/fake_folders.h"
#include "data/folders.h"
#include "data/play_store.h"
#include "data/program_state.h"
#include "data/part_rows.h"
#include "data/play_access.h"
#include "data/play_data_file.h"
#include "data/play_datasets.h"
#include "data/play_file_names.h"
#include "data/program_state.h"
#include "data/table_access.h"
#include "editor/main_window.h"
#include "editor/new_play_dialog.h"
#include "editor/splash_form.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// One sequence of a play written for a test: animation-only or not, its text, focus and
// extra text, and whether its drawing has a field, a player and a pass.
struct TestSequence {
    bool animationOnly = false;
    QString text;
    QString focus;
    QString extra2;
    bool pass = false; // a straight pass across the drawing at y = 400, x from 20 to 200
};

class MainWindowFixture : public ::testing::Test {
protected:
    // The timers that answer the test's modal windows (answerModal) go by this name.
    static inline const QString ModalAnswerName = QStringLiteral("modal answer");

    void SetUp() override
    {
        folders_.program = MakeTestDir("program") + "/";
        folders_.shell.insert(CSIDL_LOCAL_APPDATA, MakeTestDir("appdata"));
        folders_.shell.insert(CSIDL_PERSONAL, MakeTestDir("documents"));
        folders_.temp = MakeTestDir("temp") + "/";
        root_ = MakeTestDir("playroot") + "/";
        data_ = std::make_unique<PlayDatasets>();
        interface_ = std::make_unique<PlayStore>();
        resetNavigation();
        form_ = std::make_unique<MainWindow>();
        form_->watchPlayStore(*interface_);
        form_->Arguments = {"dadariru", "-d", root_};
    }

    void TearDown() override
    {
        // An answer whose window never came would answer a window of the next test.
        qDeleteAll(qApp->findChildren<QTimer*>(ModalAnswerName, Qt::FindDirectChildrenOnly));
        form_.reset();
        interface_.reset();
        data_.reset();
        resetNavigation();
    }

    static void resetNavigation()
    {
        State().selection.loaded.Playtype.clear();
        State().selection.loaded.Category.clear();
        State().selection.loaded.Drillname.clear();
        State().selection.wanted.Playtype.clear();
        State().selection.wanted.Category.clear();
        State().selection.wanted.Drillname.clear();
        State().selection.selectWanted = false;
        State().selection.modified = false;
        State().selection.showAllSequences = false;
    }

    // Writes a play into the play root's store; the tables are left empty.
    void writePlay(const QString& type, const QString& category, const QString& name,
                   const QList<TestSequence>& sequences)
    {
        PlayInfo_type info;
        WritePlayInfo(type, category, name, info);
        for (int k = 1; k <= sequences.size(); ++k) {
            const TestSequence& s = sequences[k - 1];
            AddSequence(k, k, s.animationOnly);
            ClientDataSet& rows = Datasets().sequenceTable;
            rows.Locate("Sequence", {k});
            rows.Edit();
            rows.FieldByName("Text").setAsString(s.text);
            rows.FieldByName("Focus").setAsString(s.focus);
            rows.FieldByName("Extra2").setAsString(s.extra2);
            rows.Post();
            AddPart(k, 0, "Court", 0, 0, 369, 465, 0, 0, 0, 0, -1, 0, 0, 0, "", "", "", "");
            AddPart(k, 3, "Circle", 100 + 10 * k, 120, 0, 100, 2, 30, 0, 255, -1, 1, 4000, 0, "A", "Arial", "", "");
            if (s.pass) {
                AddPart(k, 0, "pass", 20, 400, 110, 400, 2, 0, 0, 0, -1, 5, 6000, 0, "", "", "", "");
                AddPart(k, 0, "ppass", 110, 400, 200, 400, 2, 0, 1, 0, -1, 5, 6000, 0, "", "", "", "");
            }
        }
        const QString folder = root_ + "data/" + PlayFolderName(type, category) + "/";
        QDir().mkpath(folder);
        WritePlayDataFile(folder + PlayFileBaseName(name) + PlayFileExtension, type, category, name);
        ClearSequencesAndParts();
        EmptyTable(Datasets().playTable);
    }

    QString playFile(const QString& type, const QString& category, const QString& name) const
    {
        return root_ + "data/" + PlayFolderName(type, category) + "/" + PlayFileBaseName(name) + PlayFileExtension;
    }

    // The previous version the store keeps of a play file.
    static QString previousVersion(const QString& path)
    {
        return path.left(path.size() - PlayFileExtension.size()) + PreviousVersionExtension;
    }

    static QByteArray readBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Plain sequences, none animation-only.
    static QList<TestSequence> plainSequences(int count)
    {
        QList<TestSequence> list;
        for (int i = 0; i < count; ++i)
            list.append(TestSequence{});
        return list;
    }

    // Runs the start-up. A first play that the collection lacks and the test does not answer
    // for is made as "Drill", "Zone", "First". Where the window refuses it (no field layout is
    // installed) the window is closed, which ends the start-up, rather than asked for ever.
    void startUp()
    {
        QTimer firstPlay;
        firstPlay.setInterval(20);
        QObject::connect(&firstPlay, &QTimer::timeout, [] {
            auto* dialog = qobject_cast<NewPlayDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialog->categoryBox->setEditText("Zone");
            dialog->nameEdit->setText("First");
            dialog->okButton->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        firstPlay.start();
        form_->FormActivate();
    }

    // Shows the main window and waits until it is the active one, as it is for a coach at work.
    [[nodiscard]] bool showActive()
    {
        form_->show();
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get(), ProgressWaitMs);
    }

    // Runs answer on the next modal window of kind Window as soon as it shows; answer must
    // close it.
    template <class Window>
    static void answerModal(const std::function<void(Window*)>& answer)
    {
        auto* timer = new QTimer(qApp);
        timer->setObjectName(ModalAnswerName);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!window || !window->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            answer(window);
        });
        timer->start();
    }

    // Ends this run without its shut-down and makes the program anew, as the next start.
    void restart()
    {
        form_.reset();
        interface_ = std::make_unique<PlayStore>();
        data_ = std::make_unique<PlayDatasets>();
        state_.selection = PlaySelection();
        resetNavigation();
        form_ = std::make_unique<MainWindow>();
        form_->watchPlayStore(*interface_);
        form_->Arguments = {"dadariru", "-d", root_};
    }

    // Makes the loaded play's file about 10 kB larger, for writes that are to fail halfway.
    static void growFirstDrawing()
    {
        for (int i = 0; i < 100; ++i)
            AddPart(1, 0, "Text", 1, 1, 0, 0, 10, 0, 0, 0, -1, 9, 2000, 0, QString(100, u'w'), "Arial", "", "");
    }

    ProgramState state_;
    FakeFolders folders_;
    SavedCurrentFolder savedCurrent_;
    ScriptedMessages messages_;
    QString root_;
    std::unique_ptr<PlayDatasets> data_;
    std::unique_ptr<PlayStore> interface_;
    std::unique_ptr<MainWindow> form_;
};
