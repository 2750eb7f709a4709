#pragma once

#include <QWidget>

struct LinkBox;
class QCheckBox;
class QLabel;
class QLineEdit;

// The "make it a link" check box with its address box, over a panel's LinkBox
// (text line and banner panels). A check box cannot wrap its caption, so the
// caption is a word-wrapped label beside the box; clicking it clicks the box.
class LinkBoxWidget : public QWidget
{
    Q_OBJECT
public:
    LinkBoxWidget(const LinkBox &box, const QString &caption, QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_check; }
    QLabel *caption() const { return m_caption; }
    QLineEdit *addressBox() const { return m_address; }

    // Shows the box's tick and address, raising nothing.
    void refresh();

signals:
    // The user clicked the check box; `ticked` is the state the click left.
    void clicked(bool ticked);
    void addressEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const LinkBox &m_box;
    QCheckBox *m_check;
    QLabel *m_caption;
    QLineEdit *m_address;
};
