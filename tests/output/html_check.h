#pragma once
// A small structural check of the exported pages: every element that needs an end tag is
// closed in order, no "<" or "&" stands raw in the text, and the pictures a page names exist.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>

// An empty text when the page's tags are balanced and its text escaped, else what is wrong.
inline QString HtmlStructureFault(const QString& html)
{
    static const QSet<QString> voidElements{"br", "img", "meta", "param", "embed", "!doctype", "body"};
    static const QRegularExpression tag("<(/?)(!doctype[^>]*|[a-zA-Z][a-zA-Z0-9]*)((?:\\s+[a-zA-Z-]+(?:=(?:\"[^\"<>]*\"|[^\\s\"<>]+))?)*)\\s*/?>");
    static const QRegularExpression rawAmp("&(?!(amp|lt|gt|quot|nbsp|#\\d+);)");
    QStringList open;
    qsizetype at = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QString between = html.mid(at, m.capturedStart() - at);
        if (between.contains('<') || between.contains('>'))
            return "raw angle bracket in: " + between;
        if (between.contains(rawAmp))
            return "raw ampersand in: " + between;
        if (m.captured(3).contains(rawAmp))
            return "raw ampersand in attributes: " + m.captured(3);
        at = m.capturedEnd();
        const QString name = m.captured(2).toLower().section(' ', 0, 0);
        if (voidElements.contains(name))
            continue;
        if (m.captured(1).isEmpty()) {
            open.append(name);
        } else if (name != "body") {
            if (open.isEmpty() || open.last() != name)
                return "</" + name + "> closes " + (open.isEmpty() ? QString("nothing") : "<" + open.last() + ">");
            open.removeLast();
        }
    }
    if (html.mid(at).contains('<'))
        return "raw angle bracket at the end";
    if (!open.isEmpty())
        return "left open: " + open.join(",");
    return QString();
}

// The files the page's src attributes name that do not exist (relative to the page).
inline QStringList MissingPictures(const QString& pagePath, const QString& html, int* found = nullptr)
{
    static const QRegularExpression src("src=\"([^\"]+)\"");
    QStringList missing;
    int count = 0;
    const QDir folder = QFileInfo(pagePath).absoluteDir();
    for (auto match = src.globalMatch(html); match.hasNext();) {
        QString reference = match.next().captured(1);
        reference.replace("&amp;", "&");
        const QString path = folder.filePath(QUrl::fromPercentEncoding(reference.toUtf8()));
        ++count;
        if (!QFileInfo(path).isFile())
            missing.append(path);
    }
    if (found)
        *found = count;
    return missing;
}

inline QString ReadUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The values of the page's href, src and movie attributes, unescaped, in page order.
inline QStringList PageReferences(const QString& html)
{
    static const QRegularExpression attribute(
        "(?:\\s(?:href|src)=|<param\\s+name=\"movie\"\\s+value=)\"([^\"]*)\"", QRegularExpression::CaseInsensitiveOption);
    QStringList references;
    for (auto match = attribute.globalMatch(html); match.hasNext();) {
        QString reference = match.next().captured(1);
        reference.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        references.append(reference);
    }
    return references;
}

// The anchors a page offers: the name and id attributes of its links, unescaped, in page order.
inline QStringList PageAnchors(const QString& html)
{
    static const QRegularExpression anchor("<a\\s+(?:name|id)=\"([^\"]*)\"", QRegularExpression::CaseInsensitiveOption);
    QStringList anchors;
    for (auto match = anchor.globalMatch(html); match.hasNext();) {
        QString name = match.next().captured(1);
        anchors.append(name.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"));
    }
    return anchors;
}

// What a browser would not find from this page and the pages it links to: a file reference
// that is not a valid relative address (a raw blank, "#" or "%" in the path), a file that does
// not exist, a "#anchor" without its name or id on the target page, an anchor named twice
// (letter case aside, as older browsers match names). Addresses of the web and
// of mail parts are not followed. `visited` collects the pages read.
inline QStringList BrokenLinks(const QString& pagePath, QSet<QString>* visited = nullptr)
{
    QSet<QString> own;
    QSet<QString>& seen = visited ? *visited : own;
    const QString page = QFileInfo(pagePath).absoluteFilePath();
    if (seen.contains(page))
        return {};
    seen.insert(page);
    const QString html = ReadUtf8(page);
    QStringList broken;
    if (html.isEmpty())
        return {page + ": empty or missing"};
    QSet<QString> anchors;
    for (const QString& anchor : PageAnchors(html)) {
        if (anchors.contains(anchor.toLower()))
            broken.append(page + ": anchor named twice: " + anchor);
        anchors.insert(anchor.toLower());
    }
    static const QRegularExpression outside("^(https?|mailto|cid):", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unencoded("[ #?\"<>\\\\]|%(?![0-9A-Fa-f]{2})");
    for (const QString& reference : PageReferences(html)) {
        if (reference.contains(outside))
            continue;
        const qsizetype hash = reference.indexOf('#');
        const QString address = hash < 0 ? reference : reference.left(hash);
        const QString fragment = hash < 0 ? QString() : QUrl::fromPercentEncoding(reference.mid(hash + 1).toUtf8());
        if (address.contains(unencoded)) {
            broken.append(page + ": not encoded: " + reference);
            continue;
        }
        const QString target = address.isEmpty()
                                   ? page
                                   : QFileInfo(page).absoluteDir().absoluteFilePath(
                                         QUrl::fromPercentEncoding(address.toUtf8()));
        if (!QFileInfo(target).isFile()) {
            broken.append(page + ": no file for " + reference);
            continue;
        }
        if (!fragment.isEmpty() && !PageAnchors(ReadUtf8(target)).contains(fragment))
            broken.append(page + ": no anchor for " + reference);
        if (target.endsWith(".html") && target != page)
            broken += BrokenLinks(target, &seen);
    }
    return broken;
}
