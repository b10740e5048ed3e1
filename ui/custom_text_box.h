// The text box of the two name editors. Names keep a line break as LF; the
// box, like the platform's text boxes, holds it as CR LF, and the three
// operations below convert between the two. The character limit applies to
// what the user types or pastes and counts a line break as two characters.
#pragma once

#include <QPlainTextEdit>
#include <QString>


class QKeyEvent;

namespace brisa {

class CustomTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CustomTextBox(QWidget* parent = nullptr);

    // Sets the text with every LF turned into CR LF (other characters, a CR
    // included, unchanged). A null or empty text empties the box.
    void vSetText(const QString& szText);
    // The text without any CR.
    QString szGetText() const;
    // Number of characters of the text that are not CR.
    int nGetTextLength() const;

    // The box's text, line breaks as CR LF.
    QString text() const;
    void setText(const QString& text);

    // Single-line boxes take no line break and show no scroll bars.
    void setMultiline(bool multiline);
    bool isMultiline() const { return multiline_; }
    // 0: no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int maxLength() const { return maxLength_; }
    // Limit on the UTF-8 bytes of the name the box holds (a line break
    // counts as the one byte it takes in a name); 0: no limit. Like the
    // character limit it applies to typing and pasting: a character that
    // would pass it is not taken.
    void setMaxUtf8Bytes(int maxBytes) { maxUtf8Bytes_ = maxBytes; }
    int maxUtf8Bytes() const { return maxUtf8Bytes_; }

    // Ctrl+A, C, X, Z and V (the keypad aside, no other modifier): select
    // all, copy, cut, undo and paste, which the name editors' key handlers
    // run themselves. False, and nothing done, for any other key.
    bool runEditingShortcut(const QKeyEvent* event);

signals:
    // Before the box acts on a key. Setting *handled keeps the key from the box.
    void keyDown(QKeyEvent* event, bool* handled);
    // For a key that produces a character, after keyDown.
    void keyPress(QKeyEvent* event, bool* handled);
    // Before a text goes in from outside the keyboard: pasted by key or
    // context menu, or dropped. Setting *refused keeps all of it out.
    void pasting(const QString& text, bool* refused);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters, in the box's CR LF counting, may still be added
    // when the selection is replaced.
    int roomLeft() const;
    static int boxLength(const QString& plain);
    // The same in UTF-8 bytes of the name.
    int bytesLeft() const;
    static int nameBytes(const QString& plain);

    bool multiline_ = true;
    int maxLength_ = 0;
    int maxUtf8Bytes_ = 0;
};

}  // namespace brisa
