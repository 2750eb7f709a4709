#pragma once

#include "menu/menumodel.h"
#include "testsite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

// A host that answers the removal question as told and counts what it was asked.
struct ScriptedHost : MenuHost
{
    bool answer = true;
    int questions = 0;
    int panelRefreshes = 0;
    int buttonToolShows = 0;

    bool confirmButtonRemoval() override
    {
        ++questions;
        return answer;
    }
    void showSelectionPanels() override { ++panelRefreshes; }
    void showButtonTools() override { ++buttonToolShows; }
};

// A plain button picture in the site's Buttons folder.
inline void writeButtonPicture(const TestSite &site, const QString &name, QColor face = QColor(40, 90, 200))
{
    QImage image(80, 30, QImage::Format_RGB32);
    image.fill(face);
    QDir().mkpath(site.path("Buttons"));
    image.save(site.path("Buttons/" + name), "PNG");
}

// A page file holding only its header and the menu record.
inline QStringList pageFileLines(const QString &pageColour, float left, float top, const QString &menuColour)
{
    return {QStringLiteral("16777215"),
            pageColour,
            QStringLiteral("~$#%ЪЪ№ // №ЪЪ%#$~"),
            QStringLiteral("Menu"),
            QString::number(left),
            QString::number(top),
            QStringLiteral("13499135"),
            menuColour,
            QStringLiteral("Title"),
            QStringLiteral("k1"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

// Makes a folder unwritable for the test's duration: by its permissions, or,
// for a user whom permissions do not stop, by the immutable attribute.
// unwritable() is false when neither works here.
class LockedFolder
{
public:
    explicit LockedFolder(QString folder) : m_folder(std::move(folder))
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        if (!probeWrites())
            return;
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_folder}) == 0;
    }
    ~LockedFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool unwritable() const { return !probeWrites(); }

private:
    bool probeWrites() const
    {
        QFile probe(m_folder + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

    QString m_folder;
    bool m_immutable = false;
};

// A menu of the given pages as saving them built it, each with a page file
// whose menu frame stands at (300, 600) twips; the last page is open.
inline void buildMenu(const TestSite &site, MenuModel &menu, const QList<QPair<int, QString>> &pages)
{
    for (const auto &[page, name] : pages) {
        menu.LoadMenu(page);
        menu.pageNameChanged(name);
        menu.MaxMenu();
        ASSERT_EQ(menu.SaveMenu(), QString());
        site.writeUtf16(QStringLiteral("TLS/UsFrm%1").arg(page),
                        pageFileLines(QStringLiteral("White"), 300, 600, QStringLiteral("LemonChiffon")));
    }
}
