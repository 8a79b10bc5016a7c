/*
 * Tests splitting a mail address at its first at sign and the checks on its name and domain parts.
 * Each check returns whether the text passes and writes a message only on failure, with the
 * message strings as the checks spell them.
 */
#include "data/mail_checks.h"

#include <gtest/gtest.h>

namespace {

// Each case gives a text, the expected result and the expected message for a failing text.
struct CheckCase {
    const char* text;
    bool ok;
    const char* message; // "" when the check passes
};

TEST(MailChecks, SplitAtTheFirstAtSign)
{
    QString name = "keep", domain = "keep";
    // With no at sign the split fails and both output strings keep their old values.
    EXPECT_FALSE(SplitMailAddress("no.at.sign", name, domain));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(domain, "keep");
    // Only the first at sign splits, so later ones stay in the domain.
    EXPECT_TRUE(SplitMailAddress("a.b@c@d.org", name, domain));
    EXPECT_EQ(name, "a.b");
    EXPECT_EQ(domain, "c@d.org");
}

TEST(MailChecks, NamePart)
{
    const CheckCase cases[] = {
        {"", false, "No name given"},
        {"-john", false, "First character is invalid"},
        {"@x", false, "First character is invalid"},
        {"\\john", true, ""},
        {"+john.doe_1-x", true, ""},
        {"john doe", false, "Illigal character found"},
        {"jo\xc3\xabl", false, "Illigal character found"},
        {"john!", false, "Illigal character found"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Set beforehand so the test can show a passing check leaves the message alone.
        QString message = "unchanged";
        EXPECT_EQ(CheckMailName(QString::fromUtf8(c.text), message), c.ok);
        EXPECT_EQ(message, c.ok ? QString("unchanged") : QString(c.message));
    }
}

TEST(MailChecks, DomainPart)
{
    const CheckCase cases[] = {
        {"", false, "No name given"},
        {".example.org", false, "First character is invalid"},
        {"-example.org", false, "First character is invalid"},
        {"localhost", false, "No . found"},
        {"example.org.", false, "Illigal character after a . "},
        {"example..org", false, "Illigal character after a . "},
        {"example.-org", false, "Illigal character after a . "},
        {"exa_mple.org", false, "Illigal character found"},
        {"mail-1.example.org", true, ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString message = "unchanged";
        EXPECT_EQ(CheckMailDomain(QString::fromUtf8(c.text), message), c.ok);
        EXPECT_EQ(message, c.ok ? QString("unchanged") : QString(c.message));
    }
}

} // namespace
