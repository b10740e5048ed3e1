/*
 * Converts text between three forms: names with LF line breaks, the box's CR LF form, and the
 * editor's own plain text, which holds a line break as LF and a lone CR as the U+240D character.
 * It also applies two optional limits to typing and pasting: a character count where a line break
 * costs two, and the name's UTF-8 byte count. Both limits are measured as if the current selection
 * were already replaced. Each key first goes to keyDown; a key that produces text then goes to
 * keyPress, and only after that are the limits checked.
 */
#include "ui/custom_text_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <limits>

namespace brisa {

namespace {

constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');
// The document turns every CR into a paragraph break, so a CR that is not
// part of a CR LF pair is held as this visible stand-in.
constexpr QChar kLoneCr = QChar(0x240D);

bool isLineBreakKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

CustomTextBox::CustomTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setUndoRedoEnabled(true);
}

void CustomTextBox::setMultiline(bool multiline) {
    multiline_ = multiline;
    setLineWrapMode(multiline ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Existing CRs are kept, so "a\r\nb" becomes "a\r\r\nb"; setText then reads the first CR as lone
// (U+240D), the CR LF pair as one line break, and b.
void CustomTextBox::vSetText(const QString& szText) {
    QString text;
    text.reserve(szText.size() * 2);
    for (const QChar c : szText) {
        if (c == kLf) {
            text += kCr;
        }
        text += c;
    }
    setText(text);
}

// text() has already turned U+240D back into CR, so lone CRs are dropped here along with the CRs
// of CR LF pairs.
QString CustomTextBox::szGetText() const {
    QString result = text();
    result.remove(kCr);
    return result;
}

// For plain text "a\nb", text() is "a\r\nb": 4 characters minus 1 CR gives 3.
int CustomTextBox::nGetTextLength() const {
    const QString all = text();
    return static_cast<int>(all.size() - all.count(kCr));
}

// Undoes setText's mapping: each LF becomes CR LF and each U+240D becomes a CR again.
QString CustomTextBox::text() const {
    QString result;
    const QString plain = toPlainText();
    result.reserve(plain.size() * 2);
    for (const QChar c : plain) {
        if (c == kLf) {
            result += kCr;
            result += kLf;
        } else if (c == kLoneCr) {
            result += kCr;
        } else {
            result += c;
        }
    }
    return result;
}

void CustomTextBox::setText(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kCr) {
            if (i + 1 < text.size() && text[i + 1] == kLf) {
                plain += kLf;
                ++i;
            } else {
                plain += kLoneCr;
            }
        } else {
            plain += c;
        }
    }
    setPlainText(plain);
}

// QTextCursor::selectedText returns U+2029 where toPlainText has LF, so both are counted here;
// that keeps the whole text and the selection measured alike.
int CustomTextBox::boxLength(const QString& plain) {
    int length = 0;
    for (const QChar c : plain) {
        // A line break is CR LF in the box: two characters.
        length += (c == kLf || c == QChar::ParagraphSeparator) ? 2 : 1;
    }
    return length;
}

int CustomTextBox::roomLeft() const {
    if (maxLength_ <= 0) {
        return std::numeric_limits<int>::max();
    }
    // Example: with limit 10, text "ab\ncd" (6) and "b" selected (1), 5 are used and 5 remain.
    const int used = boxLength(toPlainText()) - boxLength(textCursor().selectedText());
    return std::max(0, maxLength_ - used);
}

int CustomTextBox::nameBytes(const QString& plain) {
    int bytes = 0;
    for (const QChar c : plain) {
        if (c == kLf || c == QChar::ParagraphSeparator) {
            bytes += 1;  // LF in the name
        } else if (c == kLoneCr) {
            // szGetText leaves CRs out.
        } else if (c.isSurrogate()) {
            bytes += 2;  // a pair takes four
        } else {
            // These are UTF-8 lengths: U+00E9 takes 2 bytes and U+20AC takes 3.
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

int CustomTextBox::bytesLeft() const {
    if (maxUtf8Bytes_ <= 0) {
        return std::numeric_limits<int>::max();
    }
    const int used = nameBytes(toPlainText()) - nameBytes(textCursor().selectedText());
    return std::max(0, maxUtf8Bytes_ - used);
}

bool CustomTextBox::runEditingShortcut(const QKeyEvent* event) {
    // Only the keypad flag is masked out, so Ctrl+Shift+Z does not match and the box handles it
    // itself.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_A:
        selectAll();
        return true;
    case Qt::Key_C:
        copy();
        return true;
    case Qt::Key_X:
        cut();
        return true;
    case Qt::Key_Z:
        undo();
        return true;
    case Qt::Key_V:
        // Every way of pasting meets the pasting signal.
        paste();
        return true;
    default:
        return false;
    }
}

void CustomTextBox::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    emit keyDown(event, &handled);
    if (handled) {
        event->accept();
        return;
    }
    // Ctrl+Enter and Alt+Enter do not count as a line break; Shift+Enter does.
    const bool lineBreak = isLineBreakKey(event) && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    if (lineBreak && !multiline_) {
        // Ignoring the event passes Enter on to the parent widget instead of swallowing it.
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool producesText = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint() &&
                                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (producesText) {
        emit keyPress(event, &handled);
        if (handled) {
            event->accept();
            return;
        }
        const int needed = lineBreak ? 2 : static_cast<int>(typed.size());
        const int neededBytes = lineBreak ? 1 : nameBytes(typed);
        // A key that would exceed either limit is accepted and dropped, so neither the box nor the
        // parent acts on it.
        if (needed > roomLeft() || neededBytes > bytesLeft()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CustomTextBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QString pasted = source->text();
    bool refused = false;
    emit pasting(pasted, &refused);
    if (refused) {
        return;
    }
    // CR LF is replaced before lone CRs, so each pair becomes one LF, not two.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pasted.replace(kCr, kLf);
    if (!multiline_) {
        pasted = pasted.section(kLf, 0, 0);
    }
    int room = roomLeft();
    int bytes = bytesLeft();
    QString accepted;
    // Takes characters until the first one that does not fit. With room 3, "ab\nc" keeps "ab",
    // because the LF costs 2 and only 1 is left.
    for (const QChar c : pasted) {
        const int cost = c == kLf ? 2 : 1;
        const int byteCost = nameBytes(QString(c));
        if (cost > room || byteCost > bytes) {
            break;
        }
        room -= cost;
        bytes -= byteCost;
        accepted += c;
    }
    // An empty insert is still made when there is a selection, so pasting deletes the selection
    // even if nothing fits.
    if (!accepted.isEmpty() || textCursor().hasSelection()) {
        insertPlainText(accepted);
    }
}

}  // namespace brisa
