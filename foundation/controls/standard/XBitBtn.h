#pragma once
// The two default buttons of the forms, "确定" and "退出": fixed size, font and
// glyph, which a form cannot change.
#include "foundation/controls/standard/XAdditional.h"

class QObject;

// The glyph resource number of a default button's class: 106 for a TXOk, 103 for a
// TXExit, 0 for anything else.
int GetId(const QObject* object);

class TBitBtnDefault : public TXBitBtn {
    Q_OBJECT
public:
    explicit TBitBtnDefault(QWidget* parent = nullptr);

    // The step after a form has set the properties: the button's own glyph comes back.
    void Loaded();

protected:
    // Puts the glyph of GetId(this); the constructors of the final classes call it,
    // when the object already is of its final class.
    void LoadGlyph();
};

class TXOk : public TBitBtnDefault {
    Q_OBJECT
public:
    explicit TXOk(QWidget* parent = nullptr);
};

class TXExit : public TBitBtnDefault {
    Q_OBJECT
public:
    explicit TXExit(QWidget* parent = nullptr);
};
