// The routines' definition dialog and tree. TCFCWizardDefDlg shows every
// stored property of a routine on four pages, enables only what fits the
// choices made and refuses to close on an inconsistent definition;
// TCFCAccPackDefFrame (the conditions of an entity) and
// TCFCAccDefaultsFrame (a default account with its details) are its parts.
// TCFCWizardsTreeDlg keeps the routines as a tree of stored instances and
// is the routine picker of the voucher frame.
//
//   TCFCWizardsTreeDlg::ShowAndLocate(0);          // the main window's command
//   int key = 0;
//   if (TCFCWizardsTreeDlg::SelectRoutine(key)) ...
#pragma once

#include "client/ui/InstancesTreeDlg.h"
#include "platform/ui/Forms.h"

class TAccDefaults;
class TAccPackDef;
class TBitBtn;
class TButton;
class TCFCWizard;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioGroup;
class TTabSheet;
class TZfdCheckListBox;

inline constexpr char SCFCWizDefCaption[] = "تعريف روال دريافت و پرداخت";
inline constexpr char SCFCWizardsTreeCaption[] = "تعريف روالهاي دريافت و پرداخت";
inline constexpr char SCFCWizardKindTitle[] = "روال دريافت و پرداخت";
inline constexpr char SCFCWizardSelectCaption[] = "انتخاب يك روال دريافت و پرداخت";

inline constexpr char SCFCWizNoCenterKind[] = "هيچيك از انواع مراكز عمليات مالي انتخاب نشدهاند.";
inline constexpr char SCFCWizNoPackType[] = "هيچيك از گزينههاي ماهيت نهاد انتخاب نشدهاند.";
inline constexpr char SCFCWizNoDocState[] = "هيچيك از گزينههاي وضعيت مدارك در نهاد انتخاب نشدهاند.";
inline constexpr char SCFCWizNoDefaultCode[] = "كد نهاد پيش فرض تعيين نشده است.";
inline constexpr char SCFCWizNoDoc1Kind[] = "هيچيك از گزينههاي نوع مدرك در طرف اصلي روال انتخاب نشدهاند.";
inline constexpr char SCFCWizAnyAccDoc2[] =
    "طرف فرعي نهاد در حالت \"حساب و تفصيليهاي دلخواه\" قرار دارد. در اين حالت، تنها گزينههاي زير به عنوان \"مدرك "
    "در طرف فرعي\" قابل قبول خواهند بود: \r\rبدون مدرك\rاعلام نقد شدن مدرك طرف اصلي";
inline constexpr char SCFCWizNoDoc1Doc2[] =
    "طرف اصلي روال در حالت \"بدون مدرك\" قرار دارد. در اين حالت، گزينههاي زير به عنوان \"مدرك در طرف فرعي\" قابل "
    "قبول نميباشند: \r\rهمان مدرك طرف اصلي - با حفظ سررسيد\rاعلام نقد شدن مدرك طرف اصلي";
inline constexpr char SCFCWizCashDoc2[] =
    "طرف اصلي روال در حالت \"مدرك نقدي جديد\" قرار دارد. در اين حالت، گزينه زير به عنوان \"مدرك در طرف فرعي\" قابل "
    "قبول نميباشد: \r\rهمان مدرك طرف اصلي - با حفظ سررسيد";
inline constexpr char SCFCWizMultipleDoc2[] =
    "امكان ثبت چند رخداد مالي در يكبار اجرا براي اين روال علامتگذاري شده است. در اين حالت، گزينههاي زير به عنوان "
    "\"مدرك در طرف فرعي\" قابل قبول نميباشند: \r\rمدرك سررسيدي جديد\rمدرك نقدي جديد\rيكي از مدارك موجود در نهاد";
inline constexpr char SCFCWizTotalizedDoc2[] =
    "در اين روال، \"عمليات طرف اصلي به صورت سرجمع در طرف فرعي ظاهر شوند\" علامتگذاري شده است. در اين حالت، تنها "
    "گزينه زير به عنوان \"مدرك در طرف فرعي\" قابل قبول خواهد بود: \r\rبدون مدرك";
inline constexpr char SCFCWizNoDoc2Kind[] = "هيچيك از گزينههاي نوع مدرك در طرف فرعي روال انتخاب نشدهاند.";
inline constexpr char SCFCWizMultipleAux[] =
    "امكان ثبت چند رخداد مالي در يكبار اجرا براي اين روال علامتگذاري شده است. در اين حالت روال نميتواند داراي "
    "دوطرف حساب اضافي (تبديل مالي به انتظامي يا برعكس) باشد.";
inline constexpr char SCFCWizAuxNeedsAnyPack[] =
    "روال تنها در صورتي ميتواند داراي دو طرف اضافي (تبديل مالي به انتطامي يا برعكس) باشد كه طرف فرعي روال در حالت "
    "\"نهاد دريافت و پرداخت دلخواه\" تعريف شده باشد.";
inline constexpr char SCFCWizAuxNeedsFinUnfin[] =
    "روال تنها در صورتي ميتواند داراي دو طرف اضافي (تبديل مالي به انتطامي يا برعكس) باشد كه طرف اصلي روال در حالت "
    "\"مالي\" و طرف فرعي در حالت \"انتطامي\" يا برعكس تعريف شده باشند.";

// The conditions of an entity.
class TCFCAccPackDefFrame : public TFrame {
  VIVUR_CLASS(TCFCAccPackDefFrame)
 public:
  explicit TCFCAccPackDefFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_CenterKinds = nullptr, *lbl_Types = nullptr, *lbl_DocStates = nullptr, *lbl_Fin_UnfinCtrl = nullptr,
         *lbl_DefaultCode = nullptr;
  TZfdCheckListBox *clb_CenterKinds = nullptr, *clb_Types = nullptr, *clb_DocStates = nullptr;
  TComboBox* cb_Fin_UnfinCtrl = nullptr;
  TEdit* edt_DefaultCode = nullptr;
  TButton* btn_DefaultCode = nullptr;
  TCheckBox* cb_DefaultCanNotBeChanged = nullptr;

  void LoadDef(const TAccPackDef& def);
  void StoreDef(TAccPackDef& def) const;
  // The three lists each need a tick; a default code is resolved (the
  // picker for "/" at its end) and written back; a fixed default needs a code.
  void CheckDef();
  void SetControlsEnabled(bool enabled);
  // The entity picker with the frame's conditions, at the typed code.
  void edt_DefaultCodeEditBtnClick(TObject* Sender);
};

// A default account with default details of levels 1 to 5.
class TCFCAccDefaultsFrame : public TFrame {
  VIVUR_CLASS(TCFCAccDefaultsFrame)
 public:
  explicit TCFCAccDefaultsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AccCode = nullptr;
  TEdit* edt_AccCode = nullptr;
  TButton* btn_AccCode = nullptr;
  TLabel* lbl_DetCode[5] = {};
  TEdit* edt_DetCode[5] = {};
  TButton* btn_DetCode[5] = {};

  void LoadDefaults(const TAccDefaults& def);
  void StoreDefaults(TAccDefaults& def) const;
  // Each code resolved by its tree's resolution (the full code written back).
  void CheckDefaults();
  void SetControlsEnabled(bool enabled);
  void edt_AccCodeEditBtnClick(TObject* Sender);
  void edt_DetCodeEditBtnClick(int level);
};

class TCFCWizardDefDlg : public TForm {
  VIVUR_CLASS(TCFCWizardDefDlg)
 public:
  explicit TCFCWizardDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Pages = nullptr;
  TTabSheet *ts_Major = nullptr, *ts_Minor = nullptr, *ts_UseDocDet = nullptr, *ts_Aux = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // First page.
  TRadioGroup* rg_IsCre = nullptr;
  TCheckBox *cb_MultipleTranses = nullptr, *cb_Side1SingleAccPack = nullptr;
  TGroupBox* gb_AccPack1 = nullptr;
  TCFCAccPackDefFrame* AccPack1Frame = nullptr;
  TLabel *lbl_AccPack1Hint = nullptr, *lbl_DocDef1Kind = nullptr, *lbl_DocDef1DocKinds = nullptr,
         *lbl_Doc1Hint = nullptr, *lbl_Desc1 = nullptr;
  TEdit *edt_AccPack1Hint = nullptr, *edt_Doc1Hint = nullptr, *edt_Desc1 = nullptr;
  TComboBox* cb_DocDef1Kind = nullptr;
  TZfdCheckListBox* clb_DocDef1DocKinds = nullptr;
  TButton* btn_Desc1 = nullptr;
  // Second page.
  TLabel *lbl_Kind2 = nullptr, *lbl_AccPack2Hint = nullptr, *lbl_DocDef2Kind = nullptr, *lbl_DocDef2DocKinds = nullptr,
         *lbl_Doc2Hint = nullptr, *lbl_Desc2 = nullptr;
  TComboBox *cb_Kind2 = nullptr, *cb_DocDef2Kind = nullptr;
  TGroupBox *gb_AccPack2 = nullptr, *gb_AccDefaults2 = nullptr;
  TCFCAccPackDefFrame* AccPack2Frame = nullptr;
  TCFCAccDefaultsFrame* AccDefaults2Frame = nullptr;
  TCheckBox *cb_AccPack2InSameCenter = nullptr, *cb_Side2IsTotalized = nullptr;
  TEdit *edt_AccPack2Hint = nullptr, *edt_Doc2Hint = nullptr, *edt_Desc2 = nullptr;
  TZfdCheckListBox* clb_DocDef2DocKinds = nullptr;
  TButton* btn_Desc2 = nullptr;
  // Third page.
  TGroupBox *gb_DocDet1 = nullptr, *gb_DocDet2 = nullptr;
  TCheckBox *cb_UseDocDet1In1 = nullptr, *cb_UseDocDet1In2 = nullptr, *cb_UseDocDet2In2 = nullptr;
  TComboBox *cb_DocDet1In1Num = nullptr, *cb_DocDet1In2Num = nullptr, *cb_DocDet2In2Num = nullptr;
  // Fourth page.
  TCheckBox* cb_HasAux = nullptr;
  TGroupBox *gb_FinAux = nullptr, *gb_UnfinAux = nullptr;
  TCFCAccDefaultsFrame *FinAuxAccDefaultsFrame = nullptr, *UnfinAuxAccDefaultsFrame = nullptr;
  TLabel *lbl_FinAuxDesc = nullptr, *lbl_UnfinAuxDesc = nullptr;
  TEdit *edt_FinAuxDesc = nullptr, *edt_UnfinAuxDesc = nullptr;
  TButton *btn_FinAuxDesc = nullptr, *btn_UnfinAuxDesc = nullptr;

  void LoadRoutine(const TCFCWizard& w);
  void StoreRoutine(TCFCWizard& w) const;
  // The ten checks in order; the first failure raises its message.
  void CheckDefinition();

  // The main instrument's kind (0, 3, 4, 5) and the sub one's (0..5).
  int MainDocKind() const;
  int SubDocKind() const;

  // The enabling rules, one per choice.
  void cb_MultipleTransesClick(TObject* Sender);
  void cb_DocDef1KindChange(TObject* Sender);
  void cb_Kind2Change(TObject* Sender);
  void cb_DocDef2KindChange(TObject* Sender);
  void cb_HasAuxClick(TObject* Sender);
  void UpdateDocDets();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // Shows the dialog over the routine; true (the routine stored) on OK.
  static bool Execute(TCFCWizard& w, const QString& caption);
};

class TCFCWizardsTreeDlg : public TInstancesTreeDlg {
  VIVUR_CLASS(TCFCWizardsTreeDlg)
 public:
  explicit TCFCWizardsTreeDlg(TComponent* owner) : TInstancesTreeDlg(owner) {}

  TComponent* CreateInstanceObject() override;
  bool EditInstance(QString& name, int& userData, TComponent* instance, TComponent* ancestor) override;
  void CheckModifyRight() override;
  bool HasModifyRight() override;
  void SetUpDialog() override;

  // Needs facility 361; the tree of the routines, at the routine of `key`.
  static TCFCWizardsTreeDlg* ShowAndLocate(int key);
  // The tree in selection mode at `key`; true with the chosen routine's key.
  static bool SelectRoutine(int& key);

  // The definition dialog the tree opens (tests answer it).
  static std::function<bool(TCFCWizard& w, const QString& caption)> RoutineEditor;
};
