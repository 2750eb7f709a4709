#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// One question or message of the program: fixed text, buttons, icon, and whether
// a beep comes with it.
struct Question
{
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool beep = false;
};

// Every question goes through this interface, so that the windows can be driven
// without modal loops.
class Asker
{
public:
    virtual ~Asker() = default;
    virtual QMessageBox::StandardButton ask(QWidget *parent, const Question &question) = 0;
};

// Asks with a modal message box with Russian button texts.
class MessageBoxAsker : public Asker
{
public:
    QMessageBox::StandardButton ask(QWidget *parent, const Question &question) override;
};
