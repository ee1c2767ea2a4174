#pragma once
// The cheque payment-password cell edit: EditLen cells (0 .. 32; 0 at creation) that take
// any character. The print items carry the characters for the printer but are marked
// secret, and the value handed to the print record shows "*" for each character, so no
// copy of a print kept for later holds the password. Its property object is
// PPassWordEditDesigned.h; TPassWordEdit is the registered class.
#include "elements/kinds/cells/PZipCodeEdit.h"

class TCustomPassWordEdit : public TPCustomZipCodeEdit {
public:
    static constexpr int kMaxEditLen = 32;

    explicit TCustomPassWordEdit(QWidget* parent = nullptr);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int EditLen() const { return editLen_; }
    // Clamps to 0 .. 32 and builds that many empty cells at once, also while the
    // designer is open (a password placed there shows its cells straight away).
    void SetEditLen(int length);

    int GetCellCount() const override { return editLen_; }
    QString GetPickerHint() const override { return QStringLiteral("支票支付密码"); }
    // Its own store number, 0 at creation.
    int GetStoreFlag() const override { return storeFlag_; }
    void SetStoreFlag(int number) override { storeFlag_ = number; }
    // "*" for each character of the value text.
    QString GetStoreText() const override;
    bool HasSecretCells() const override { return true; }

protected:
    void PrepareCell(TXEdit* cell) override;
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;

private:
    int editLen_ = 0;
    int storeFlag_ = 0;
};

// The registered password class.
class TPassWordEdit final : public TCustomPassWordEdit {
public:
    using TCustomPassWordEdit::TCustomPassWordEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
