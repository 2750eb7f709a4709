#pragma once

#include "app/ui/asker.h"

#include <deque>

// Answers questions from a list (No when it runs out) and remembers them.
class ScriptedAsker : public Asker
{
public:
    std::deque<QMessageBox::StandardButton> answers;
    QList<Question> asked;

    QMessageBox::StandardButton ask(QWidget *, const Question &q) override
    {
        asked << q;
        if (answers.empty())
            return QMessageBox::No;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Question &q : asked)
            out << q.text;
        return out;
    }
};
