#pragma once
// The print adapter of the text entry: one text item (kind 0) for the printed text, or,
// when the entry wraps, one per line. GetCount builds the lines (EditLines.h) that the
// following GetPrintItem calls read; an item asked for after the entry changed is built
// from fresh lines, never from stale ones.
//
// Nothing is printed while BoPrint is off, nor for a numeric entry holding 0 unless
// BoPrintZero is set. Line i of a wrapped entry is placed (LineSapce + height) x i +
// AutoWrapblePrintYOffSet below the element (to the right of it when the text is turned
// a quarter), carries LineIndex i (255 from 255 on), and from the second line on both
// rectangles move sideways by PrintXOffSet. Offsets that would leave the 32-bit range
// stop at its edge.
#include "elements/base/ElementBase.h"
#include "elements/kinds/text/EditLines.h"
#include "elements/printitems/PrintItem.h"

#include <QFont>
#include <QStringList>

#include <memory>

class TPCostomEdit;

class TPEditPrintData : public TKivoBasePrint {
public:
    explicit TPEditPrintData(TPCostomEdit* control) : control_(control) {}

    int GetCount() override;
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

    // The lines of the last wrapping.
    const QStringList& Lines() const { return lines_; }

private:
    struct LinesKey {
        QString Text;
        TEditWrap Wrap;
        QFont Font;
    };
    LinesKey CurrentKey() const;
    void BuildLines();

    TPCostomEdit* control_;
    QStringList lines_;
    LinesKey built_;
    bool hasLines_ = false;
};
