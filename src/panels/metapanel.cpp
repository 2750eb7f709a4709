/*
 * Keeps what the title and keyword boxes show apart from the stored M_TITLE and M_KeyW. Each user
 * edit updates both, storing the cleaned form ("a.b" is shown, "ab" is stored), and raises
 * pMetaChng. LoadMETA copies the stored values back into the boxes.
 */
#include "panels/metapanel.h"

QString MetaPanel::cleaned(const QString &text)
{
    static const QString removed = QStringLiteral("></\\.\":;@");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!removed.contains(c))
            out += c;
    }
    return out;
}

void MetaPanel::LoadMETA()
{
    m_loading = true;
    titleBoxChanged(M_TITLE);
    for (int i = 0; i < KeywordCount; ++i)
        m_keywordBoxes[size_t(i)] = M_KeyW[size_t(i)];
    m_loading = false;
}

void MetaPanel::titleBoxChanged(const QString &text)
{
    m_titleBox = text;
    M_TITLE = cleaned(text);
    emit pMetaChng();
}

MetaPanel::KeywordChange MetaPanel::keywordBoxChanged(int i, const QString &text)
{
    KeywordChange change;
    if (i < 0 || i >= KeywordCount)
        return change;
    QString box = text;
    // A change arriving while LoadMETA fills the boxes only updates the box; M_KeyW and the signal
    // are left alone.
    if (m_loading) {
        m_keywordBoxes[size_t(i)] = box;
        return change;
    }
    const qsizetype blank = box.indexOf(' ');
    if (blank >= 0) {
        if (i < KeywordCount - 1) {
            change.moveFocusTo = i + 1;
        } else {
            // In the last box, "web design" is cut to "web" and tooMany is set.
            box.truncate(blank);
            change.tooMany = true;
        }
    }
    m_keywordBoxes[size_t(i)] = box;
    M_KeyW[size_t(i)] = cleaned(box);
    emit pMetaChng();
    return change;
}
