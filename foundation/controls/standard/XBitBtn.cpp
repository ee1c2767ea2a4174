#include "foundation/controls/standard/XBitBtn.h"

#include "foundation/controls/look/KivoImages.h"

#include <QApplication>

int GetId(const QObject* object) {
    if (dynamic_cast<const TXOk*>(object)) return 106;
    if (dynamic_cast<const TXExit*>(object)) return 103;
    return 0;
}

TBitBtnDefault::TBitBtnDefault(QWidget* parent) : TXBitBtn(parent) {
    resize(90, 30);
    // Every attribute is set on the button's own font, so none is taken from the parent.
    QFont font = QApplication::font();
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setFamily(font.family());
    setFont(font);
}

void TBitBtnDefault::LoadGlyph() { SetGlyph(QPixmap::fromImage(KivoGlyph(GetId(this)))); }

void TBitBtnDefault::Loaded() { LoadGlyph(); }

TXOk::TXOk(QWidget* parent) : TBitBtnDefault(parent) {
    setText(QStringLiteral("确定"));
    setToolTip(QStringLiteral("确定"));
    LoadGlyph();
}

TXExit::TXExit(QWidget* parent) : TBitBtnDefault(parent) {
    setText(QStringLiteral("退出"));
    setToolTip(QStringLiteral("退出"));
    LoadGlyph();
}
