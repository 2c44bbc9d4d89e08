// The lines a routine run is about to add to a receipt and payment voucher:
// a local dataset of routine lines (dd_CFCWizardTranses, never read from or
// written to a server), one row per line to be written. The list frame owns
// the dataset and the operations the run performs on it: the lines made
// with their defaults, an entity or an instrument put on a line, the main
// lines' totals carried to the sub and extra lines, a line checked before
// its page is left. The form frame shows one line of one kind.
//
//   auto* lines = new TCFCWizTransesCDSFrame(dlg, wizard);
//   lines->SetupLines(dept, artDate);   // kinds 1, 2, 3, 0; the main line current
//   lines->SetLineAccPack(entityKey);
//   lines->ValidateLine();
//   lines->PrepareSubLines();           // leaving the main side
//
// Read-only line fields (kind, side, relation, entity code) are written
// only through ForceFieldValue, so the user never edits them.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/MasterCDSFrame.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

class TAccDefaults;
class TCFCWizard;
class TMenuItem;
class TPopupMenu;

// The settings' kinds of the list of routine lines and of one line's form.
inline constexpr int CFCWizTransesFormKind = 253;
inline constexpr int CFCWizTransFormKind = 254;

// tr_WizardLineKind.
enum TCFCWizLineKind : int { wlkMain = 0, wlkSub = 1, wlkFinAux = 2, wlkUnfinAux = 3 };
// SetLineDoc's side.
enum TCFCWizSide : int { wsMain = 0, wsSub = 1 };

inline constexpr char SCFCWizUnsupportedDocKind[] = "Unsupported Doc Select Kind.";
inline constexpr char SCFCWizCurrConflict[] =
    "درج مبلغ ارزي طرف اصلي در طرف فرعي روال انجام نشد: \r\rروال داراي چند طرف اصلي بوده ولي واحد پول (ارز) مندرج در "
    "سطرهاي طرف اصلي روال با هم متفاوت ميباشند.\rطرف فرعي حاوي سرجمع عمليات طرف اصلي است و واحد پول (ارز) مناسب در "
    "اين شرايط قابل تشخيص نيست.";
inline constexpr char SCFCWizDocDetConflict[] =
    "درج تفصيلي مدرك طرف اصلي در طرف فرعي روال انجام نشد: \r\rروال داراي چند طرف اصلي بوده ولي تفصيلي مدارك مندرج در "
    "سطرهاي طرف اصلي روال با هم متفاوت ميباشند.\rطرف فرعي حاوي سرجمع عمليات طرف اصلي است و تفصيلي مناسب در اين شرايط "
    "قابل تشخيص نيست.";
inline constexpr char SCFCWizDocDetNotForAcc[] =
    "تفصيلي مدرك با حساب مندرج در سطر (به عنوان تفصيلي %d) مرتبط نبوده و قابل استفاده نيست.\r\rتفصيلي مدرك: "
    "%s\rحساب: %s";
inline constexpr char SCFCWizNoAmount[] = "\"مبلغ\" تعيين نشده است.";
inline constexpr char SCFCWizNoCurr[] = "واحد پول (ارز) يا مبلغ ارز تعيين نشده است.";
inline constexpr char SCFCWizNoAcc[] = "تعيين يا انتخاب \"حساب\" در سطرهاي سند الزامي است.";
inline constexpr char SCFCWizAccGone[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SCFCWizAccNotLeaf[] = "حساب بايد \"عملياتي\" باشد (فاقد زيرگروه باشد)";
inline constexpr char SCFCWizDetGone[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SCFCWizDetNotLeaf[] = "تفصيلي بايد \"عملياتي\" باشد (فاقد زيرگروه باشد)";
inline constexpr char SCFCWizCodeLine[] = "\r\rكد: %s";
inline constexpr char SCFCWizNoDueDate[] = "\"تاريخ سررسيد\" تعيين نشده است.";
inline constexpr char SCFCWizLineText[] = "حساب: (%s) %s";
inline constexpr char SCFCWizLineDetText[] = "تفصيلي %d: (%s) %s";
inline constexpr char SCFCWizConfirmDelete[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SCFCWizDeleteHint[] = "حذف سطر تحت مكان نما (Ctrl+Del)";
inline constexpr char SCFCWizAddHint[] = "افزودن سطر جديد در انتها (Ins)";
inline constexpr char SCFCWizAddAtEnd[] = "افزودن سطر جديد (در انتها)";
inline constexpr char SCFCWizAddAtCursor[] = "افزودن سطر جديد (در محل مكاننما)";
inline constexpr char SCFCWizEditHint[] = "اصلاح سطر تحت مكاننما (Shift+Enter)";

// What the run writes from one routine line.
struct TCFCWizLineValues {
  bool Written = false;
  int AccKey = 0;
  QString Text;
  std::array<int, 5> DetKeys{};
  Currency Amount;
  bool IsCre = false;
  int DocKey = 0;
  int DocRel = 0;
  int DueNum = 0;
  TDateTime DueDate = 0;
  int Curr = 0;
  Currency CurrAmount;
};

class TCFCWizTransesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCFCWizTransesCDSFrame)
 public:
  // Owned by the run dialog, which also holds the routine.
  TCFCWizTransesCDSFrame(TComponent* runDlg, TCFCWizard* wizard);
  ~TCFCWizTransesCDSFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  void OpenData() override;

  TCFCWizard* Wizard = nullptr;
  // The run's list-edit step (a new line or the current one), set by the
  // run dialog.
  std::function<void(bool newLine)> OnListEdit;
  TDataSet* Lines() const;

  // ---- the lines ----
  // Keeps department and date, opens the empty dataset with every kind
  // shown and appends one line of each kind 1, 2, 3, 0.
  void SetupLines(int dept, TDateTime artDate);
  int Dept() const { return dept_; }
  TDateTime ArtDate() const { return artDate_; }
  // A new row (inserted or appended by the caller) as a line of `kind`.
  void InitLine(int kind);
  void AppendLine(int kind);
  void SetLineAccDets(int accKey, const std::array<int, 5>& detKeys);
  void ApplyAccDefaults(const TAccDefaults& defaults);
  // The entity's account and details on the current line; nothing when the
  // entity is gone or already the line's.
  void SetLineAccPack(int accPackKey);
  // A new main line with the current line's entity.
  void AddMainLine();
  // The instrument on the current line, filled from it by the instrument
  // check in the mode the side's instrument kind asks for.
  void SetLineDoc(int docKey, int side);
  void MarkActive();
  void MarkInactive();
  void SelectLineKind(int kind);
  bool IsListMode() const;
  void SetListMode(bool on);

  // ---- the main side carried on ----
  void SumMainLines();
  void PrepareSubLines();
  void SetSubLineDocDet();
  bool CheckDocDetForAcc(int accKey, int detKey, int level);
  bool DueDateEditable(int kind) const;
  // Posts the current line and raises the first check it fails.
  void ValidateLine();
  // The instruments of the other lines (all kinds), each once.
  void ListOtherDocs(QList<int>& list);
  TCFCWizLineValues GetLineValues();
  int GetLineDocDet();
  // The account line text: "حساب: (code) name" and a line a detail.
  static QString LineAccText(int accKey, const std::array<int, 5>& detKeys);

  // The main lines' totals (SumMainLines).
  Currency TotalAmount;
  int TotalCurr = 0;
  Currency TotalCurrAmount;
  int DocDetKey = 0;
  bool DocDetConflict = false;
  bool CurrConflict = false;

  // ---- the list page ----
  TPopupMenu* AddMenu = nullptr;
  TMenuItem *mi_AddAtEnd = nullptr, *mi_AddAtCursor = nullptr;
  void AddLine(bool atCursor);
  void EditLine();
  void DeleteLine();
  void FrameKeyDown(quint16& key, TShiftState shift) override;

 private:
  int lineInt(const char* name) const;
  void force(const char* name, const QVariant& value);
  void putTotals();
  void buildListBar();
  int dept_ = 0;
  TDateTime artDate_ = 0;
};

// A form over the list's current row, joined to the list's dataset as a
// list's dialog is, shown docked on its page.
class TCFCWizTransSlvFrame : public TMstDlgFrame {
  VIVUR_CLASS(TCFCWizTransSlvFrame)
 public:
  TCFCWizTransSlvFrame(int kind, TCFCWizTransesCDSFrame* list);
  // The main line's form on a list of no routine: the form definitions'
  // design and preview.
  explicit TCFCWizTransSlvFrame(TCFCWizTransesCDSFrame* list) : TCFCWizTransSlvFrame(wlkMain, list) {}
  QStringList DfmResources() const override;
  void DoCreate() override;

  int Kind = wlkMain;
  TCFCWizTransesCDSFrame* List() const { return static_cast<TCFCWizTransesCDSFrame*>(MasterFrame); }
  // The fields the kind does not let the user edit (lower case).
  QStringList DisabledFields() const;

 private:
  void disableField(const QString& field);
};
