#include "elements/page/ElementClasses.h"

#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/cells/PPassWordEdit.h"
#include "elements/kinds/cells/PPersonCardCode.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/dropdown/KivoComboBox.h"
#include "elements/kinds/graphics/KivoGrid.h"
#include "elements/kinds/graphics/KivoLine.h"
#include "elements/kinds/graphics/KivoShape.h"
#include "elements/kinds/image/PImage.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/kinds/money/PCnMoneyEdit.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyLabel.h"
#include "elements/kinds/numbers/PLetterSN.h"
#include "elements/kinds/numbers/PPaperSN.h"
#include "elements/kinds/plain/PlainControls.h"
#include "elements/kinds/serial/OpSerial.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/text/KivoAreaEdit.h"
#include "elements/kinds/text/KivoEdit.h"

#include <QWidget>

#include <type_traits>

namespace {

template <class T>
QString NameOf() {
    if constexpr (requires { T::RegisteredName; })
        return QString::fromLatin1(T::RegisteredName);
    else
        return T::StaticClassType().ClassName();
}

// Each class with the defaults a new element of its kind takes; every other class keeps
// what its constructor gives.
template <class T>
QWidget* Make(QWidget* parent) {
    auto* control = new T(parent);
    if constexpr (std::is_same_v<T, TKIVOLabel> || std::is_same_v<T, TKivoPaperSN>) {
        control->SetCaptionText(QString());
    } else if constexpr (std::is_same_v<T, TKIVOMemo>) {
        control->clear();
    } else if constexpr (std::is_same_v<T, TKivoLetterSN> || std::is_same_v<T, TKivoGoodsSN> ||
                         std::is_same_v<T, TKIVOEdit> || std::is_same_v<T, TKivoAreaEdit>) {
        control->setText(QString());
    } else if constexpr (std::is_same_v<T, TKIVOCheckBox>) {
        control->SetCaptionText(QString());
        control->resize(20, 20);
    }
    return control;
}

template <class T>
constexpr TElementClass Row(bool isElement = true) {
    return {&NameOf<T>, &Make<T>, isElement};
}

}  // namespace

const std::array<TElementClass, ElementClassCount>& ElementClasses() {
    static const std::array<TElementClass, ElementClassCount> table = {
        Row<TKIVOLabel>(),
        Row<TKIVOEdit>(),
        Row<TKIVOMemo>(false),
        Row<TKIVOCheckBox>(),
        Row<TKIVORadioButton>(false),
        Row<TKIVOComboBox>(),
        Row<TKIVOCurrencyEdit>(),
        Row<TKIVOCurrencyLabel>(),
        Row<TKIVOImage>(),
        Row<TKIVOGrid>(),
        Row<TKIVODateEdit>(),
        Row<TKIVOZipCodeEdit>(),
        Row<TPersonCardCodeEdit>(),
        Row<TProductSerial>(),
        Row<TOpSerial>(),
        Row<TKivo1dCode>(),
        Row<TKivoLine>(),
        Row<TKivoShape>(),
        Row<TKivoLetterSN>(),
        Row<TKivoGoodsSN>(),
        Row<TKivoPaperSN>(),
        Row<TKivoAreaEdit>(),
        Row<TKivoCnMoneyEdit>(),
        Row<TPassWordEdit>(),
    };
    return table;
}

QWidget* CreateElementByClassName(const QString& className, QObject* owner) {
    const QString wanted = className.trimmed();
    if (wanted.isEmpty()) return nullptr;
    for (const TElementClass& c : ElementClasses()) {
        if (c.Name().compare(wanted, Qt::CaseInsensitive) != 0) continue;
        return c.Make(qobject_cast<QWidget*>(owner));
    }
    return nullptr;
}

QString& PendingAddClass() {
    static QString pending;
    return pending;
}

QString EditClassName() { return NameOf<TKIVOEdit>(); }
QString CheckBoxClassName() { return NameOf<TKIVOCheckBox>(); }
QString ComboBoxClassName() { return NameOf<TKIVOComboBox>(); }
QString LabelClassName() { return NameOf<TKIVOLabel>(); }
QString ImageClassName() { return NameOf<TKIVOImage>(); }
QString CurrencyEditClassName() { return NameOf<TKIVOCurrencyEdit>(); }
QString CurrencyLabelClassName() { return NameOf<TKIVOCurrencyLabel>(); }
QString GridClassName() { return NameOf<TKIVOGrid>(); }
QString DateEditClassName() { return NameOf<TKIVODateEdit>(); }
QString ZipCodeEditClassName() { return NameOf<TKIVOZipCodeEdit>(); }
QString PersonCardCodeEditClassName() { return NameOf<TPersonCardCodeEdit>(); }
QString CnMoneyEditClassName() { return NameOf<TKivoCnMoneyEdit>(); }
QString ProductSerialClassName() { return NameOf<TProductSerial>(); }
QString OpSerialClassName() { return NameOf<TOpSerial>(); }
QString BarCode1dClassName() { return NameOf<TKivo1dCode>(); }
QString LineClassName() { return NameOf<TKivoLine>(); }
QString ShapeClassName() { return NameOf<TKivoShape>(); }
QString LetterSNClassName() { return NameOf<TKivoLetterSN>(); }
QString GoodsSNClassName() { return NameOf<TKivoGoodsSN>(); }
QString PaperSNClassName() { return NameOf<TKivoPaperSN>(); }
QString AreaEditClassName() { return NameOf<TKivoAreaEdit>(); }
QString PassWordEditClassName() { return NameOf<TPassWordEdit>(); }
// The 2D codes have no element class in this program: their buttons place nothing.
QString Code2dClassName() { return {}; }
QString Pdf417ClassName() { return {}; }
QString MicroPdf417ClassName() { return {}; }
QString QrCodeClassName() { return {}; }
QString MicroQrClassName() { return {}; }
QString Code16kClassName() { return {}; }
QString DataBar14StackedClassName() { return {}; }
QString DataBar14OmniClassName() { return {}; }
QString DataBarExpandedStackedClassName() { return {}; }
QString Code49ClassName() { return {}; }
QString DataMatrixClassName() { return {}; }
QString MaxiCodeClassName() { return {}; }
QString AztecCodeClassName() { return {}; }
QString GridMatrixClassName() { return {}; }
