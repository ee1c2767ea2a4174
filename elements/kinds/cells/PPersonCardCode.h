#pragma once
// The ID-number cell edit: 18 cells that take any character, the 18th the check digit
// (digits, "X" and "x" only). TPersonCardCodeEdit is the registered class.
#include "elements/kinds/cells/PZipCodeEdit.h"

class TCustomPersonCardCodeEdit : public TPCustomZipCodeEdit {
public:
    static constexpr int kCellCountOfId = 18;

    explicit TCustomPersonCardCodeEdit(QWidget* parent = nullptr);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int GetCellCount() const override { return kCellCountOfId; }
    QString GetPickerHint() const override { return QStringLiteral("选择证件号码"); }

protected:
    // The base's cells, then any character in every one.
    void BuildCells() override;
    int CheckDigitCell() const override { return kCheckDigitIndex; }
};

// The registered ID-number class.
class TPersonCardCodeEdit final : public TCustomPersonCardCodeEdit {
public:
    using TCustomPersonCardCodeEdit::TCustomPersonCardCodeEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
