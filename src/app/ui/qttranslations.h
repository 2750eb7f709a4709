#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts, those of the file dialogs and the standard buttons of the
// message boxes, in Russian like the rest of the program: Qt's qtbase_ru
// translation from Qt's translation folder, owned by the application (deleting
// it takes it back). Nothing when it is not installed; Qt then speaks English.
QTranslator *installRussianQtTexts(QCoreApplication &app);
