/*
 * These tests check the system queries against scripted answers and against the real system.
 * ScriptedQueries swaps in a runner that answers xdg commands from a table, logs every call, and
 * puts the old runner back when it goes out of scope. The tests cover the mail-client and
 * PDF-reader questions, argument passing without a shell, the name-key rules, flock-based in-use
 * detection, and how ShellOpen builds the address it gives QDesktopServices.
 */
#include "data/system_queries.h"
#include "test_support.h"

#include <QDesktopServices>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Answers the xdg queries from a table and records what was asked.
class ScriptedQueries {
public:
    explicit ScriptedQueries(QHash<QString, QString> answers) : answers_(std::move(answers))
    {
        // The lambda captures this, so the runner is only valid while this object lives. The
        // destructor restores previous_ before that ends.
        previous_ = SetSystemQueryRunner([this](const QString& program, const QStringList& arguments) {
            // The lookup key is the program, a space, then the arguments joined by single spaces.
            // For example, "xdg-mime" with "query default application/pdf" becomes PdfQuery.
            const QString call = program + " " + arguments.join(' ');
            asked.append(call);
            // QHash::value returns an empty QString for a key it lacks, so any unscripted query
            // answers empty.
            return answers_.value(call);
        });
    }
    ~ScriptedQueries() { SetSystemQueryRunner(previous_); }
    // Every call is kept in order, repeats included, so a test can count the queries.
    QStringList asked;

private:
    QHash<QString, QString> answers_;
    SystemQueryRunner previous_;
};

const QString MailQuery = "xdg-settings get default-url-scheme-handler mailto";
const QString PdfQuery = "xdg-mime query default application/pdf";

TEST(SystemQueries, MailClientQuestionsUseTheDesktopsMailtoHandler)
{
    struct Case {
        const char* handler;
        bool withoutMapi;
        bool outlook;
    };
    // The empty handler counts as neither kind of client. "outlook-express.desktop" is expected to
    // count as a client without the MAPI DLL, but not as Outlook.
    const Case cases[] = {
        {"", false, false},
        {"thunderbird.desktop", true, false},
        {"Outlook-Web.desktop", true, true},
        {"outlook-express.desktop", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        ScriptedQueries queries({{MailQuery, c.handler}});
        EXPECT_EQ(MailClientWithoutMapiDll(), c.withoutMapi);
        EXPECT_EQ(OutlookIsMailClient(), c.outlook);
        // Each predicate asks exactly once, with nothing cached between them, so each case logs
        // two identical queries.
        EXPECT_EQ(queries.asked, QStringList({MailQuery, MailQuery}));
    }
}

TEST(SystemQueries, PdfReaderIsTheDesktopsPdfHandler)
{
    {
        ScriptedQueries queries({{PdfQuery, "org.gnome.Evince.desktop"}});
        EXPECT_TRUE(AcrobatInstalled());
        EXPECT_EQ(queries.asked, QStringList{PdfQuery});
    }
    // With an empty table the PDF query answers empty, which must mean no reader.
    ScriptedQueries none({});
    EXPECT_FALSE(AcrobatInstalled());
}

TEST(SystemQueries, QueryProgramsGetArgumentsNotACommandLine)
{
    // printf prints its argument as it was given: no shell expands or splits it.
    EXPECT_EQ(RunSystemQuery("printf", {"%s", "a;b $(echo x) 'c'"}), "a;b $(echo x) 'c'");
    // A program that cannot start and one that exits with failure both give an empty answer.
    EXPECT_EQ(RunSystemQuery("no-such-program-here", {"x"}), QString());
    EXPECT_EQ(RunSystemQuery("false", {}), QString());
}

TEST(SystemQueries, NameKeys)
{
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"john.doe", "JOHNDOE"},
        {"Pc-01", "PC01"},
        {"...", "X"},
        {"", "X"},
        {"\xc3\xa9l\xc3\xa8ve", "LVE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemNameKey(QString::fromUtf8(c.name)), c.key) << c.name;
    // Keys are cut to 255 characters.
    EXPECT_EQ(SystemNameKey(QString(300, 'a')), QString(255, 'A'));

    // The real user and computer keys must already be in normalised form, so normalising them
    // again changes nothing.
    for (const QString& key : {UserKey(), ComputerKey()}) {
        EXPECT_FALSE(key.isEmpty());
        EXPECT_EQ(SystemNameKey(key), key);
    }
}

TEST(SystemQueries, FileInUseWhenSomeoneElseHoldsIt)
{
    const QString path = MakeTestDir("inuse") + "/play.kdz";
    EXPECT_FALSE(FileInUse(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(FileInUse(path));

    // A second, separate descriptor takes the lock, as another process would.
    const int other = ::open(QFile::encodeName(path).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the test fail at once, rather than hang, if the lock cannot be taken.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(FileInUse(path));
    ::close(other);
    // Closing the descriptor releases the flock, so the file is free again.
    EXPECT_FALSE(FileInUse(path));
}

// Receives what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST(SystemQueries, ShellOpenHandsTheDesktopAnAddress)
{
    UrlCatcher catcher;
    // QDesktopServices sends "file" and "https" addresses to catcher's "open" slot, so nothing is
    // actually opened.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const QString dir = MakeTestDir("open");

    // A path with spaces and a semicolon must arrive as one local file, unchanged.
    ShellOpen(dir + "/my page; rm -rf x.html", "", "", 1);
    // A relative name is resolved against the directory argument.
    ShellOpen("page.html", "", dir, 1);
    ShellOpen("https://example.org/a b", "", "", 1);

    // The handlers are removed before the assertions, so a failed ASSERT cannot leave them
    // installed.
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), dir + "/my page; rm -rf x.html");
    EXPECT_EQ(catcher.urls[1].toLocalFile(), dir + "/page.html");
    EXPECT_EQ(catcher.urls[2].host(), "example.org");
}

} // namespace

#include "system_queries_test.moc"
