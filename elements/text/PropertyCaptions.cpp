/*
 * Answers what a property is called, how it is explained and whether it is listed as hidden, from
 * constant tables turned into upper-cased Qt lists on first use. Every public function reaches the
 * data through Built(), which runs Build once under a once_flag and then hands out a const
 * reference. Captions, help texts and class rows share one structure that keeps the rows for
 * listing and a hash for lookup; hidden names are a plain list. After the build the lists are only
 * read, so lookups take no lock.
 */
#include "elements/text/PropertyCaptions.h"

#include <QHash>

#include <cstddef>
#include <iterator>
#include <mutex>

namespace {

// One table entry made of UTF-16 literals. Key and text are a property and its caption or help
// text, but in kClassRows they are a class and one property hidden for it.
struct Row {
    const char16_t* key;
    const char16_t* text;
};

// Captions, in the order the inspector's vocabulary was written. ShowDateTimeLabel
// appears twice with the same caption; the first row is the one looked up.
constexpr Row kCaptionRows[] = {
    {u"BoLeft", u"左边框"},
    {u"BoRight", u"右边框"},
    {u"BoTop", u"顶边框"},
    {u"BoBottom", u"底边框"},
    {u"Top", u"上"},
    {u"Left", u"左"},
    {u"Height", u"高"},
    {u"Width", u"宽"},
    {u"ATop", u"上"},
    {u"ALeft", u"左"},
    {u"AHeight", u"高"},
    {u"AWidth", u"宽"},
    {u"BindName", u"控件名"},
    {u"ISHM", u"显示亿"},
    {u"PAutoSize", u"自动放缩"},
    {u"KIVOCurrencyLink", u"关联货币大写组件"},
    {u"KIVODateStyle", u"日期格式"},
    {u"KIVODateEditLink", u"关联日期组件"},
    {u"LableCaption", u"文字"},
    {u"OffSetYear", u"[年]位置偏移"},
    {u"OffSetMonth", u"[月]位置偏移"},
    {u"OffSetDay", u"[日]位置偏移"},
    {u"KIVOCurrencyEditLink", u"关联货币输入组件"},
    {u"KIVOEditLink", u"关联文本编辑框"},
    {u"BoNum", u"显示为数字"},
    {u"ShowDateTimeLabel", u"显示年月日文字"},
    {u"ShowDateTimeLabel", u"显示年月日文字"},
    {u"ShowRightBtn", u"显示选择数据按钮"},
    {u"BoOnlyNum", u"只允许输入整数"},
    {u"BoOnlyFloat", u"只允许输入货币"},
    {u"BoOnlyFloat2", u"只允许输入浮点数"},
    {u"BoMinValue", u"有最小值"},
    {u"BoMaxValue", u"有最大值"},
    {u"MinValue", u"最小值"},
    {u"MaxValue", u"最大值"},
    {u"MaxCharLen", u"最大输入长度(0为不限)"},
    {u"BoPrintLabel", u"打印此组件"},
    {u"ShowMoneyFlag", u"显示货币符号"},
    {u"MoneyFlagType", u"货币符号类型"},
    {u"AutoWrapble", u"自动换行"},
    {u"LineSapce", u"换行间距"},
    {u"ForceShowEndText", u"在文字后加“整”"},
    {u"BoNow", u"自动为当前日期"},
    {u"ShowKFlag", u"显示千位标志:88,888.00"},
    {u"ShowDigits", u"强制显示小数位:88.00"},
    {u"DbStoreFlag", u"存储到数据库的编号，不能重复,-1或0表示不存储"},
    {u"DbSaveAsDate", u"存储为日期"},
    {u"ShowNowBtn", u"显示日期按钮"},
    {u"BoPrint", u"打印此组件"},
    {u"ReadOnly", u"只读"},
    {u"MaxOpidLen", u"操作员编码的长度"},
    {u"TryNum", u"尝试转换成数字"},
    {u"SerialName", u"名称"},
    {u"CheckGroup", u"组编号"},
    {u"BoUpperCase", u"英文自动转大写"},
    {u"BoLowerCase", u"英文自动转小写"},
    {u"BoDefaultCheck", u"默认选择"},
    {u"BarCodeText", u"条码数据"},
    {u"BoAppendDate", u"文字后添加日期"},
    {u"BoAppendTime", u"文字后添加时间"},
    {u"AppendTimeSec", u"时间后添加秒"},
    {u"RandAppendTimeSec", u"时间后随机添加秒"},
    {u"BoPrintYear", u"打印年"},
    {u"BoPrintMonth", u"打印月"},
    {u"BoPrintDay", u"打印日"},
    {u"BoShowSub", u"显示部分文字"},
    {u"SubIndex", u"显示部分文字的位置"},
    {u"BoPrintDot", u"打印小数位"},
    {u"AppendYear", u"[年]后添加文字"},
    {u"AppendMonth", u"[月]后添加文字"},
    {u"AppendDay", u"[日]后添加文字"},
    {u"BoPrintMoney", u"打印货币符号"},
    {u"IsTenK", u"显示万"},
    {u"IsK", u"显示千"},
    {u"BoPrintZero", u"为“零”时打印"},
    {u"BoPrintZero2", u"为“零”时打印"},
    {u"BoPrintImage", u"打印图片"},
    {u"BoBaseRotate", u"原位旋转"},
    {u"AutoEmpty", u"打印后自动清空"},
    {u"SNLength", u"流水号长度"},
    {u"BoAbc", u"允许字母及符号"},
    {u"StarStr", u"前缀文字"},
    {u"EndStr", u"后缀文字"},
    {u"BoHaveDefaultInt", u"有默认整型值"},
    {u"DefaultIntValue", u"默认整型值"},
    {u"BoHaveDefaultFloat", u"有默认浮点值"},
    {u"DefaultIntFloat", u"默认浮点值"},
    {u"SmartForceShowEndText", u"有分时,不显示\"整\""},
    {u"BoPrintDate", u"打印日期"},
    {u"IsGlobal", u"全局数据"},
    {u"IsReadClone", u"被镜像复制时,只读"},
    {u"BoPrintEmpty", u"为空时，不打印"},
    {u"ShowParaName", u"显示上级名称"},
    {u"EnWrapble", u"以英文方式自动换行"},
    {u"UseCurrUser", u"使用当前用户"},
    {u"AsAddrPaser", u"是收件人邮编"},
    {u"BoRound", u"四舍五入"},
    {u"DefaultStr", u"默认文字"},
    {u"BoUseCam", u"使用摄像头采集"},
    {u"BindDirItemid", u"字典表分类默认数据编号"},
    {u"BoPrintLoadFromFile", u"打印时，从文件重新读取图片"},
    {u"BoShowMoneyEditRight", u"货币输入右侧显示"},
    {u"SNIdIndex", u"使用的计数器编号"},
    {u"LetterSNType", u"快递单号生成算法类型"},
    {u"AutoSpace", u"平均分布文字"},
    {u"SavePathEditLink", u"关联图片保存名称组件"},
    {u"BoSaveImage", u"采集后自动保存图片"},
    {u"ShowRightQuickConfig", u"显示右侧快速设置"},
    {u"IsHundred", u"显示百"},
    {u"Is100K", u"显示十万"},
    {u"Is1000K", u"显示百万"},
    {u"Is10000K", u"显示千万"},
    {u"EditLen", u"密码长度"},
    {u"BoMoneyStyle1", u"使用金额转大写风格1"},
    {u"BoReadFromRegName", u"从注册名称读取"},
    {u"BoShowMoneylabel", u"显示提示文字"},
    {u"BoPrintSmallMoney", u"打印小写金额"},
    {u"PrintSmallMoneyOffSetX", u"小写金额打印水平偏移"},
    {u"PrintSmallMoneyOffSetY", u"小写金额打印垂直偏移"},
    {u"UiCaption", u"快速录入界面显示的文字"},
    {u"KIVOCheckLink", u"关联选择框"},
    {u"BoStoreAsInteger", u"保存为整型"},
    {u"BoShortYear", u"年只显示2位"},
    {u"SecLinePrintXOffSet", u"自动换行第二行左右偏移"},
    {u"PrintCellOffSetX", u"每个格子打印偏移"},
    {u"DbStoreText", u"保存的文本内容"},
    {u"SaveAsText", u"以文本格式保存"},
    {u"QuietZone", u"边距"},
    {u"ShowTown", u"显示区县"},
    {u"BoPrintJiao", u"不打印角"},
    {u"BoPrintFen", u"不打印分"},
    {u"AutoWrapblePrintYOffSet", u"自动换行时上下整体偏移"},
    {u"UiMoneyOffSetX", u"货币输入显示位置水平偏移"},
    {u"LetterId", u"大头笔识别格式"},
    {u"QRText", u"二维码内容"},
};

constexpr Row kHelpRows[] = {
    {u"DbStoreFlag", u"请勿修改此项"},
    {u"ReadOnly", u"设置此项，数据只能从字典表、外部的Excel文件获得"},
    {u"SerialName", u"运行时，此组件所含选项的分组名称"},
    {u"CheckGroup", u"组编号，同一组编号的此组件，只能有一个被设置为选中状态，0为无效"},
    {u"AutoWrapble", u"可以输入负数，推荐使用-5"},
    {u"AutoSpace", u"平均分布文字，文字居中，居右属性将失效"},
    {u"SubIndex", u"-1表示分  -2表示角 0表示元 1表示10元..."},
    {u"BoAbc", u"启用此选项，自动+1失效"},
    {u"IsGlobal", u"数据将在多个页中生效"},
    {u"BindDirItemid", u"绑定字典表分类默认数据编号，-1表示无效"},
    {u"SNIdIndex", u"使用的计数器编号0-9,共10个计数器"},
    {u"LetterSNType", u"不同的快递单，单号生成规则不同"},
    {u"ShowRightQuickConfig", u"需满足特定条件才会显示，如未绑定Excel"},
    {u"EditLen", u"最大长度32"},
    {u"SmartForceShowEndText", u"若选择数字显示，不生效"},
    {u"ForceShowEndText", u"若选择数字显示，不生效"},
    {u"BoReadFromRegName", u"不能绑定字典表、Excel"},
    {u"PrintSmallMoneyOffSetX", u"可设置为负数"},
    {u"PrintSmallMoneyOffSetY", u"可设置为负数"},
    {u"SecLinePrintXOffSet", u"向左填入负数，向右正数,单位:像素"},
    {u"BoPrintDot", u"选择此项，字体将会被设置成加粗"},
    {u"PrintCellOffSetX", u"向左填入负数，向右填入正数"},
    {u"QuietZone", u"范围:0..100"},
    {u"AutoWrapblePrintYOffSet", u"上下整体偏移， 向上填入负数，向下正数,单位:像素"},
};

// DbSaveAsDate is listed twice; a name listed twice is simply hidden.
constexpr const char16_t* kHiddenNames[] = {
    u"ImageData",
    u"FontExtStyle",
    u"TextStyle",
    u"FontName",
    u"FontSize",
    u"FontBold",
    u"FontItalic",
    u"FontUnderLine",
    u"FontStrikeOut",
    u"BindType",
    u"Expr",
    u"ControlName",
    u"ControlId",
    u"FontColor",
    u"DateLinkId",
    u"ProductSerialSetting",
    u"DbStoreFlag",
    u"DbSaveAsDate",
    u"DbSaveAsDate",
    u"PenColor",
    u"PenStyle",
    u"PenWidth",
    u"lineType",
    u"AntiAliasing",
    u"FullFill",
    u"ShapeType",
    u"BarCode1DType",
    u"BarCode1DCheckSum",
    u"BarCodeTextType",
    u"BarCodeSubTextType",
    u"BarCodeSubTextMax",
    u"BarCodeSubTextMin",
    u"GoodsLine",
    u"AsAddrPaser",
    u"Link",
    u"CheckLinkId",
    u"BakcGroundColor",
};

// The Chinese-money edit inherits AsAddrPaser but has no use for it.
constexpr Row kClassRows[] = {
    {u"TKivoCnMoneyEdit", u"AsAddrPaser"},
};

// One name=value list: the stored rows plus a first-row-wins index by upper-cased key.
struct NameValueList {
    // Keeps duplicates in table order: the SHOWDATETIMELABEL row stands here twice, while values
    // holds that key once.
    QStringList rows;
    QHash<QString, QString> values;

    template <std::size_t N>
    void fill(const Row (&source)[N]) {
        rows.reserve(int(N));
        for (const Row& r : source) {
            const QString key = QString::fromUtf16(r.key).toUpper();
            // The text is upper-cased along with the key, so Latin letters inside it change: a
            // help text written with "Excel" is returned with "EXCEL". Chinese characters have no
            // case and stay as they are.
            const QString text = QString::fromUtf16(r.text).toUpper();
            rows.append(key + u'=' + text);
            // QHash::insert replaces the value of a key it already has, so without this test the
            // last of several equal keys would win instead of the first.
            if (!values.contains(key)) values.insert(key, text);
        }
    }
    // An unknown key gives an empty text, the same as a row with a blank text; hasKey tells the
    // two apart. The name is upper-cased to match the stored keys but not trimmed, so " Top" finds
    // nothing.
    QString value(const QString& name) const { return values.value(name.toUpper()).trimmed(); }
    bool hasKey(const QString& name) const { return values.contains(name.toUpper()); }
};

// The four lists as one object, filled together by Build. In classProps the key is a class name
// and the value a property name, both upper-cased.
struct CaptionLists {
    NameValueList captions;
    NameValueList helps;
    QStringList hidden;
    NameValueList classProps;
};

// Gives the lists without making sure they are filled, so lookups have to go through Built(). As a
// local static the object is constructed on first use, which also covers a call made while other
// static objects are still being initialised.
CaptionLists& Lists() {
    static CaptionLists lists;
    return lists;
}

std::once_flag gBuilt;

// Must run only once, because filling appends and a second run would double every row. It uses
// Lists() and not Built(), which would enter call_once again on the same flag while this call is
// still running.
void Build() {
    CaptionLists& l = Lists();
    l.captions.fill(kCaptionRows);
    l.helps.fill(kHelpRows);
    l.hidden.reserve(int(std::size(kHiddenNames)));
    // Upper-cased because IsListedPropName searches with an upper-cased name and an exact
    // comparison.
    for (const char16_t* name : kHiddenNames) l.hidden.append(QString::fromUtf16(name).toUpper());
    l.classProps.fill(kClassRows);
}

const CaptionLists& Built() {
    // call_once returns only when the build is complete, also for a thread that arrives while
    // another one is building, so the reference below never shows half-filled lists.
    InitCaptionLists();
    return Lists();
}

}  // namespace

void InitCaptionLists() { std::call_once(gBuilt, Build); }

// This and the three getters below return references to the static lists, not copies; they stay
// valid as long as those statics live.
const QStringList& PropCaptionList() { return Built().captions.rows; }
const QStringList& PropHelpList() { return Built().helps.rows; }
const QStringList& HiddenPropList() { return Built().hidden; }
const QStringList& ClassHiddenPropList() { return Built().classProps.rows; }

QString TranslatePropName(const QString& name) {
    const QString caption = Built().captions.value(name);
    // "top" gives 上 whatever its case, while an unknown "fooBar" comes back as "fooBar", with its
    // own case and blanks kept.
    return caption.isEmpty() ? name : caption;
}

QString PropertyHelpText(const QString& name) { return Built().helps.value(name); }

// Looks at the general list only and is independent of captions and class rows: DbStoreFlag has a
// caption and a help text and is listed here as well. The name is not trimmed.
bool IsListedPropName(const QString& name) { return Built().hidden.contains(name.toUpper()); }

bool IsClassPropListed(const QString& className, const QString& propName) {
    const NameValueList& classes = Built().classProps;
    // Without this test a class that has no row would yield an empty text, and an empty property
    // name would then count as listed.
    if (!classes.hasKey(className)) return false;
    // Only the first row of a class is compared, so a second row for the same class would appear
    // in ClassHiddenPropList but never match here. The stored name is upper-cased, hence the
    // case-insensitive comparison: "TKivoCnMoneyEdit" with " asAddrPaser " gives true.
    return classes.value(className).compare(propName.trimmed(), Qt::CaseInsensitive) == 0;
}
