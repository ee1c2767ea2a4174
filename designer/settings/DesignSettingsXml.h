#pragma once
// The settings text a template's designer writes: flat <KEY VALUE="..."/> entries after
// the base file's content, holding the physical size, the print offsets and their unit,
// the print layout, the formulas, the merge options, the paper size and each element's
// data binding. Widget-free: the designer hands over a plain record of its values.
#include "printing/dialogs/FrmPrintSetting.h"

#include <QString>

#include <array>
#include <vector>

// The merge options as the merge dialog keeps them, in the order they are written.
inline constexpr std::array<const char*, 12> MergeOptionKeys{
    "Combine_CB_1", "Combine_CB_2",    "Combine_CA_1",    "Combine_CA_2",    "Combine_CA_3",    "Combine_CA_4",
    "Combine_CA_5", "Combine_sEdit_1", "Combine_sEdit_2", "Combine_sEdit_3", "Combine_CB_Use2", "Combine_CB_Use3"};
using TMergeOptionTexts = std::array<QString, MergeOptionKeys.size()>;

// The suffixes of an element's four binding keys, in the order they are written.
inline constexpr std::array<const char*, 4> DataBindKeySuffixes{"DataBindType", "DataBindName", "DataBindTable",
                                                                "DataBindHelpName"};
// "KIVODataBind_" + the element's ID + the suffix.
QString DesignDataBindKey(const QString& elementId, const char* suffix);

// One visible element's binding.
struct TDesignBindingValues {
    QString ElementId;
    int Kind = -1;  // -1 none, 0 dictionary entry, 1 category, 2 data source, 3 serial element
    QString Source;
    QString Table;
    QString Field;
};

struct TDesignSettingsValues {
    // The texts of the size and offset edits, as typed.
    QString RealWidth = QStringLiteral("1");
    QString RealHeight = QStringLiteral("1");
    QString PrintLeft = QStringLiteral("0");
    QString PrintTop = QStringLiteral("0");
    int DocType = -1;          // the template-type list's index
    bool OffsetsInMm = false;  // "毫米" rather than "像素"
    TPrintLayoutSettings Layout;
    QString ExprText;
    bool ExprEnabled = false;
    TMergeOptionTexts MergeOptions;  // passed through as the main window gave them
    // 0: the physical size's text is written instead.
    double PrintPaperWidth = 0;
    double PrintPaperHeight = 0;
    std::vector<TDesignBindingValues> Bindings;
};

// The settings text built on baseXml. A key whose write fails is left out; a base text
// that is not XML with a root element gives it back unchanged.
QString BuildDesignSettingsXml(const TDesignSettingsValues& values, const QString& baseXml);
// The same on kivo.xml from the program folder, or the built-in skeleton when that file
// is missing or unusable.
QString BuildDesignSettingsXml(const TDesignSettingsValues& values);
