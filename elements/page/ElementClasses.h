#pragma once
// The element classes a page can hold, in one table: the factory, the designer's
// palette, the main window's toolbar and the tests all read it. A class name here is
// the node name of the element in the template XML.
#include <QString>

#include <array>
#include <cstddef>

class QObject;
class QWidget;

struct TElementClass {
    // The registered class name, as the class itself reports it.
    QString (*Name)();
    // A new control with parent (nullptr: none), with the defaults a new element takes.
    QWidget* (*Make)(QWidget* parent);
    // False for the two plain controls, which answer no element faces.
    bool IsElement;
};

inline constexpr std::size_t ElementClassCount = 24;
// In the order of their registration.
const std::array<TElementClass, ElementClassCount>& ElementClasses();

// The element of the class named (letter case and surrounding blanks ignored), owned
// by owner: parented to it when owner is a widget, otherwise without a parent (the
// caller then owns it). nullptr, and nothing created, for a name that is none of the
// registered ones.
QWidget* CreateElementByClassName(const QString& className, QObject* owner);

// The class to place next on a design page (a toolbox button sets it; the designer
// hands it to the surface and empties it). Empty: none.
QString& PendingAddClass();

// The class-name getters of the toolbox buttons: the registered name, or empty where
// the program has no element of that kind (the 2D codes).
QString EditClassName();
QString CheckBoxClassName();
QString ComboBoxClassName();
QString LabelClassName();
QString ImageClassName();
QString CurrencyEditClassName();
QString CurrencyLabelClassName();
QString GridClassName();
QString DateEditClassName();
QString ZipCodeEditClassName();
QString PersonCardCodeEditClassName();
QString CnMoneyEditClassName();
QString ProductSerialClassName();
QString OpSerialClassName();
QString BarCode1dClassName();
QString LineClassName();
QString ShapeClassName();
QString LetterSNClassName();
QString GoodsSNClassName();
QString PaperSNClassName();
QString AreaEditClassName();
QString PassWordEditClassName();
QString Code2dClassName();
QString Pdf417ClassName();
QString MicroPdf417ClassName();
QString QrCodeClassName();
QString MicroQrClassName();
QString Code16kClassName();
QString DataBar14StackedClassName();
QString DataBar14OmniClassName();
QString DataBarExpandedStackedClassName();
QString Code49ClassName();
QString DataMatrixClassName();
QString MaxiCodeClassName();
QString AztecCodeClassName();
QString GridMatrixClassName();
