// The definition dialogs of the aggregated payroll reports: every column
// of their forms, templates and column sets is a designed control bound to
// a payroll field, and its conditions (months or dates, department,
// organisation-unit codes, determinant ranges, currency or unit) are kept
// in the control's own XML data, edited on the conditions page
// TceWARParamsFrame (id 204, "شرايط"). Report 857 aggregates personnel
// data, 859 the events of one event kind.
//
//   ShowWARZfdDefDlg(main, 0);          // report 857's forms
//   ShowWARZpdDefDlg(main, kindKey);    // report 859's templates of that kind
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"

#include <array>
#include <type_traits>

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
class TWMonthFrame;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr int WARPersonnelKind = 857;
inline constexpr int WAREventsKind = 859;
inline constexpr int WARPersonnelDepSet = 39;
inline constexpr int WAREventsDepSet = 59;
inline constexpr int WARParamsPageId = 204;
inline constexpr char SWARParamsCaption[] = "شرايط";
inline constexpr char SWARPersonnelDataCaption[] = "اطلاعات سرجمع فيلدها";
inline constexpr char SWAREventsDataCaption[] = "اطلاعات سرجمع فيلدهاي رخداد";

inline constexpr char SWARDeptNotSet[] = "\"بخش\" تعيين نشده است.";
inline constexpr char SWAROUCodeRange[] =
    "\"کد واحد سازماني\" شروع بايد کوچکتر يا مساوي \"کد واحد سازماني\" خاتمه باشد.";
inline constexpr char SWARCurrNotSet[] = "واحد پول (ارز) تعيين نشده است.";
inline constexpr char SWARUnitNotSet[] = "واحد مقدار تعيين نشده است.";
inline constexpr char SWAREnumFieldNotSet[] = "فيلد معين کننده تعيين نشده است.";
inline constexpr char SWAREnumFieldNotFound[] = "فيلد معين کننده يافت نشد (يا حذف شده است).";
inline constexpr char SWAREnumFieldNotEnum[] = "فيلد \"%1\" از نوع معين کننده نميباشد.";
inline constexpr char SWAREnumCodeRange[] =
    "کد عضو معين کننده شروع بايد کوچکتر يا مساوي کد عضو معين کننده خاتمه باشد.";
inline constexpr char SWARDateRange[] = "تاريخ شروع بايد کوچکتر از تاريخ خاتمه باشد.";

// The data definitions of the two reports: the manager of an event kind
// (0: report 857) and its dependency set.
std::unique_ptr<TWDDMngr> CreateWARDDMngr(int transKindKey);
int WARDepSet(int transKindKey);
// The arguments of a report's dialogs for an event kind (0 or less: 857).
TWDefDlgArgs WARDefDlgArgs(int transKindKey);

// The conditions page of a column.
class TceWARParamsFrame : public TceFrame {
  VIVUR_CLASS(TceWARParamsFrame)
 public:
  TceWARParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TComboBox* cb_AggOp = nullptr;
  TCheckBox *cb_DontUseInRecSum = nullptr, *cb_Exclusive = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TZfdCodeEdit *edt_OUStCode = nullptr, *edt_OUEndCode = nullptr, *edt_OUCodePat = nullptr;
  TPanel *pnl_Months = nullptr, *pnl_Dates = nullptr;
  TCheckBox *cb_FromFirstMonth = nullptr, *cb_ToLastMonth = nullptr;
  TWMonthFrame *fr_StMonth = nullptr, *fr_EndMonth = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  struct TEnumBlock {
    TCheckBox* cb_Has = nullptr;
    TComboBox* cb_WFC = nullptr;
    TEdit* edt_Field = nullptr;
    TButton* btn_Field = nullptr;
    TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
    int FieldNum = 0;
  };
  std::array<TEnumBlock, 2> Enums;
  TCheckBox *cb_SingleCurr = nullptr, *cb_SingleUnit = nullptr;
  TComboBox *cb_Currs = nullptr, *cb_Units = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  // What the dialog tells of the control's field: whether the page applies
  // (a payroll field with a definition, or a program variable), the
  // field's data type (-1: none; variables 4) and the report's event kind.
  void SetPageEnabled(bool enabled);
  void SetDataType(int dataType);
  void SetTransKind(int transKindKey);
  // Follows a field the control now shows.
  void FollowField(TDDField* field);
  bool PageEnabled() const { return enabled_; }

  // The determinant field picker (tests set their own): the number of the
  // field chosen among a kind's determinants, false on Cancel.
  std::function<bool(int recordKind, int transKindKey, int& fieldNum)> PickEnumField;
  void btn_EnumFieldClick(int block);
  void cb_WFCChange(int block);
  // Refreshes every enabled state.
  void UpdateStates();

 private:
  // The record kinds a determinant may come from.
  std::vector<int> enumKinds() const;
  int selectedKind(int block) const;
  void fillKinds(int block, int kind);
  void showFieldName(int block);
  bool enabled_ = false;
  int dataType_ = -1;
  int transKindKey_ = 0;
};

void RegisterWARCeFrames();

// The field a designed control shows and what the page makes of it.
TWDDField* WARFieldOf(TWDDMngr* mngr, const QString& fieldName);

template <class Base>
class TWARDefDlg : public Base {
 public:
  TWARDefDlg(TComponent* owner, int transKindKey, IAppServer* broker)
    requires(!std::is_base_of_v<TWMDDefDlg, Base>)
      : Base(owner, WARDefDlgArgs(transKindKey), broker) {
    RegisterWARCeFrames();
  }
  TWARDefDlg(TComponent* owner, int transKindKey, TOrvaCDS* templates, IAppServer* broker)
    requires(std::is_base_of_v<TWMDDefDlg, Base>)
      : Base(owner, WARDefDlgArgs(transKindKey), templates, broker) {
    RegisterWARCeFrames();
  }

  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override {
    return id == WARParamsPageId ? &TceWARParamsFrame::StaticClassInfo()
                                 : Base::GetFrameClass(isNew, partKind, id, component);
  }
  QString GetFrameCaption(int id) override {
    return id == WARParamsPageId ? QString::fromUtf8(SWARParamsCaption) : Base::GetFrameCaption(id);
  }
  void FormFieldChanged(TObject* editor, TDDField* field) override {
    Base::FormFieldChanged(editor, field);
    follow(editor, field);
  }
  void CellFieldChanged(TObject* editor, TDDField* field) override {
    Base::CellFieldChanged(editor, field);
    follow(editor, field);
  }
  void PrintFieldChanged(TObject* editor, TDDField* field) override {
    Base::PrintFieldChanged(editor, field);
    follow(editor, field);
  }

 private:
  void follow(TObject* editor, TDDField* field);
};

// The page ids of a component on the dialogs: the table's list for the
// classes that take the conditions page, none (the base's) for the others.
std::vector<int> WARFrameIds(const TClassInfo* dialogBase, const TPersistent* component);

class TWARZfdDefDlg : public TWARDefDlg<TWMstZfdDefDlg> {
  VIVUR_CLASS(TWARZfdDefDlg)
 public:
  using TWARDefDlg::TWARDefDlg;
};
class TWARZpdDefDlg : public TWARDefDlg<TWZpdDefDlg> {
  VIVUR_CLASS(TWARZpdDefDlg)
 public:
  using TWARDefDlg::TWARDefDlg;
};
class TWARMDDefDlg : public TWARDefDlg<TWMDDefDlg> {
  VIVUR_CLASS(TWARMDDefDlg)
 public:
  using TWARDefDlg::TWARDefDlg;
};

// One dialog per class and event kind (0 or less: report 857).
TWARZfdDefDlg* ShowWARZfdDefDlg(TParentMainForm* mainWindow, int transKindKey);
TWARZpdDefDlg* ShowWARZpdDefDlg(TParentMainForm* mainWindow, int transKindKey);
TWARMDDefDlg* ShowWARMDDefDlg(TParentMainForm* mainWindow, int transKindKey);
// Reports 857 and 859 on the main window's definition commands.
void RegisterWARDefKinds();
