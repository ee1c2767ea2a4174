#pragma once
// The product serial element: a read-only entry that shows the number its segments
// compose (dates, a dictionary entry, an entered integer, database counters). Its
// property object is ProductSerialDesigned.h; it prints through the text entry's
// adapter, but BoPrint starts off, so its number reaches paper through the elements
// that follow it (a barcode, a text entry): every change writes the number, unchanged,
// into their published Text. TProductSerial is the registered class.
#include "elements/kinds/text/KivoEdit.h"

#include <QString>

class TProductSerialDesigned;

class TCustomProductSerial : public TPCostomEdit {
public:
    explicit TCustomProductSerial(QWidget* parent = nullptr);

    // The text entry's properties, then PrevText and DoOnValueChange.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TProductSerialDesigned* SerialDesign();

    // The text shown before the last rebuild.
    QString PrevText() const { return prevText_; }
    void SetPrevText(const QString& text);

    // The change handler: the text, as it stands, into the published Text of every
    // follower, which is then repainted. A follower that is gone or has no Text is
    // passed over; one that fails is logged and the others still get the text. A change
    // that comes back round a follow cycle is not passed on again.
    void DoOnValueChange();

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;

private:
    QString prevText_;
    bool passingOn_ = false;
};

// The registered product serial class.
class TProductSerial final : public TCustomProductSerial {
public:
    using TCustomProductSerial::TCustomProductSerial;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
