#pragma once
// The commands of the main window's tool buttons and menus, and the table of what each
// runs. The frame fills the table with the windows that exist; the rooms that build the
// template library, the print runs and the designer put their routines in later. A
// command without a routine does nothing.
#include <functional>

class TFrmMain;

enum class TMainCommand {
    Print,              // 打印, with printer choice
    FastPrint,          // 快速连续打印
    OperationLog,       // 操作日志
    RepeatPrint,        // 重复打印
    DesignTemplate,     // 修改设计模板
    History,            // 历史纪录
    ImportTemplate,     // 导入模板
    ExportTemplate,     // 导出模板
    DataSources,        // 数据库设置, administrators only
    Dictionaries,       // 字典表设置, administrators only
    SettingsCentre,     // 设置中心, administrators only
    UserManager,        // 用户管理 for administrators
    ChangePassword,     // 用户管理 for everyone else
    About,              // 关于
    NewCategory,        // 新建类别
    NewTemplate,        // 新建模版
    RenameTemplate,     // 重命名
    DeleteTemplate,     // 删除模板
    PrintLast,          // 打印上一次的内容
    RepeatLast,         // 重复打印上一次内容
    CompressTemplates,  // 批量压缩模板
    PictureHistory,     // the print-history browser, after the view choice
    RecordHistory,      // the printed-record browser, after the view choice
    WaybillQuery,       // 查询统计, the waybill records, administrators only
    Count
};

using TMainCommandHandler = std::function<void(TFrmMain& window)>;

// Whether a command refuses users without the administrator mark.
bool IsAdministratorCommand(TMainCommand command);
