/*
 * Fits the shared set-lines editor and the shared set list to the goods sets, through two constant
 * specs and overrides that supply what the bases ask for. Lines arrive from the picker, from
 * another set or from the multi-add; the last two deliver rows in one nine-column layout that
 * CopyQueryRow reads by position, so both select lists and that method must change together. The
 * free functions at the end create a frame, run it modally and free it. Both frame constructors go
 * through RequireMatSetDD, so the definition module must be made first.
 */
#include "inventory/base/ui/MatSetLinesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatInfoDlg.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatSetDD_DM.h"
#include "inventory/base/ui/MatSetMultiAddDlg.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TMatSetLinesCDSFrame, TBaseSetLinesCDSFrame, nullptr, [](TClassBuilder<TMatSetLinesCDSFrame>& b) {
  using F = TMatSetLinesCDSFrame;
  b.MemberField("mi_DetDelete", &F::mi_DetDelete);
  b.MemberField("mi_DelIsMat", &F::mi_DelIsMat);
  b.MemberField("mi_DelIsService", &F::mi_DelIsService);
  b.MemberField("mi_DelIsNotDefined", &F::mi_DelIsNotDefined);
  b.Method("mi_AppendClick", &F::mi_AppendClick);
  b.Method("mi_MultiAppendClick", &F::mi_MultiAppendClick);
  b.Method("mi_DelIsServiceClick", &F::mi_DelIsServiceClick);
})
VIVUR_DEFINE_CLASS(TMatSetListCDSFrame, TSetListCDSFrame, nullptr, [](TClassBuilder<TMatSetListCDSFrame>&) {})

namespace {

// 122 is the Windows virtual-key code of F11, handed to the base through kMatSetLines.
enum : quint16 { MslVkF11 = 122 };

const TSetLinesSpec kMatSetLines{"ms",
                                 "msl",
                                 "mat",
                                 "_Mats",
                                 "msl_MatKey",
                                 FacMatSetDefine,
                                 MatSetLinesFormKind,
                                 SNewMatSetName,
                                 "كالا",
                                 "استخراج فهرست كالاهاي مورد نظر",
                                 "استخراج فهرست حسابهاي موجود در مجموعه مبداء",
                                 "افزودن كالاها به مجموعه (تعداد = %d)",
                                 MslVkF11,
                                 false};

const TSetListSpec kMatSets{"ms",
                            4,  // the goods sets of TAccCltApp::ListSets
                            FacMatSetDefine,
                            FacMatSetDelete,
                            FacMatSetView,
                            SNoMatSetRights,
                            SMatSetDeleteConfirm,
                            SChooseMatSetCaption,
                            SMatSetsCaption};

// The kinds of msl_IsService with their captions.
const char* const kMatKindCaptions[] = {"تعيين نشده", "كالا", "خدمت"};

// The line's joined goods columns and the goods columns they show, for the
// server's reorder, which orders the stored lines by their own tables.
const std::pair<const char*, const char*> kJoinedColumns[] = {{"msl_MatCode", "mat_Code"},
                                                              {"msl_MatName", "mat_Name"},
                                                              {"msl_MatOName", "mat_OName"},
                                                              {"msl_MatLevel", "mat_Level"}};

// Raises when the module is missing. The constructors call it while working out the base's
// arguments, so the failure comes before any part of the frame is built.
TMatSetDD_DM& setModule() { return RequireMatSetDD(); }

}  // namespace

// ---- the editor ----

TMatSetLinesCDSFrame::TMatSetLinesCDSFrame(bool newSet)
    : TBaseSetLinesCDSFrame(kMatSetLines, setModule().dd_MatSets, setModule().dsd_MatSetLines, newSet),
      multiAddParams_(std::make_unique<TMatSetMultiAddParams>()) {}

TMatSetLinesCDSFrame::~TMatSetLinesCDSFrame() = default;

QStringList TMatSetLinesCDSFrame::DfmResources() const {
  return TBaseSetLinesCDSFrame::DfmResources()
         << DfmResourceText(QStringLiteral(":/accountsforms/TSetLinesCDSFrame.dfm"))
         << InvBaseFormText("TMatSetLinesCDSFrame");
}

// The position in the table is the contract: index 3 gives msl_MatKey, index 7 msl_MatOName. An
// index outside 0 to 7 goes to the base, so a name added here also needs the upper bound raised.
QString TMatSetLinesCDSFrame::GetFieldName(int index) const {
  static const char* const names[] = {"ms_Key",       "ms_Name",     "msl_Order",   "msl_MatKey",
                                      "msl_MatLevel", "msl_MatCode", "msl_MatName", "msl_MatOName"};
  if (index < 0 || index > 7)
    return TBaseSetLinesCDSFrame::GetFieldName(index);
  return QString::fromLatin1(names[index]);
}

// Turns the comma-separated line columns into names the server can sort by: "msl_MatName,
// msl_Order" becomes "mat_Name,msl_Order". Blanks around a name are trimmed and empty entries
// dropped. A name is replaced when the whole of it matches in any letter case; other entries pass
// on unchanged.
void TMatSetLinesCDSFrame::ReorderOnServer(const QString& order) {
  QStringList columns = order.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (QString& c : columns) {
    c = c.trimmed();
    for (const auto& [joined, own] : kJoinedColumns)
      if (c.compare(QLatin1String(joined), Qt::CaseInsensitive) == 0)
        c = QString::fromLatin1(own);
  }
  RequireInvApp().ReorderMatSet(SetKey(), columns.join(QLatin1Char(',')));
}

// Columns 5 to 8 of the row are unit, amount, kind and description, taken by position because the
// source may compute them without a name, as the multi-add does with its cast columns.
void TMatSetLinesCDSFrame::CopyQueryRow(TDataSet* rows, TDataSet* line) {
  TBaseSetLinesCDSFrame::CopyQueryRow(rows, line);
  ForceFieldValue(line->FieldByName(QStringLiteral("msl_MatUnit")), rows->Fields()[5]->Value());
  // A free statement gives the stored money column as its ten-thousandths.
  TField* amount = rows->Fields()[6];
  // The multi-add's amount of 1 arrives as 10000 and fromRaw turns it back into 1; reading it as a
  // plain number would give ten thousand. A null amount leaves the line's own value as it is.
  if (!amount->IsNull())
    line->FieldByName(QStringLiteral("msl_Amount"))->SetAsCurrency(Currency::fromRaw(amount->AsLargeInt()));
  ForceFieldValue(line->FieldByName(QStringLiteral("msl_IsService")), rows->Fields()[7]->Value());
  // The description is optional on both sides: a line without the column is skipped, and an empty
  // text does not overwrite what the line already holds.
  if (TField* desc = line->FindField(QStringLiteral("msl_Desc")))
    if (!rows->Fields()[8]->AsString().isEmpty())
      desc->SetAsString(rows->Fields()[8]->AsString());
}

// The counter sits in the process-wide module, so while it is above zero the goods columns go
// unvalidated in every open editor. Each begin therefore needs its end, also when the append
// fails.
void TMatSetLinesCDSFrame::BeginBulkAdd() { setModule().BeginBulkAdd(); }
void TMatSetLinesCDSFrame::EndBulkAdd() { setModule().EndBulkAdd(); }

bool TMatSetLinesCDSFrame::PickMember(QString& code, int& key) const {
  return SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key);
}

void TMatSetLinesCDSFrame::ShowMemberInfo(int key) { TMatInfoDlg::Execute(key); }

bool TMatSetLinesCDSFrame::ChooseOtherSet(int& key, QString& name) { return ChooseMatSet(key, name); }

// The column order is the one CopyQueryRow expects. Code, name, unit and kind are read from the
// goods as they are now, while amount and description come from the source line. The inner join
// drops source lines whose goods item is no longer in _Mats, and ordering by msl_Order keeps the
// source's sequence.
int TMatSetLinesCDSFrame::AppendAnotherSet(int sourceKey) {
  return AddLinesFromQuery(QStringLiteral("mat_Key, mat_Code, mat_Name, mat_OName, mat_Level, mat_Unit, msl_Amount, "
                                          "mat_IsService, msl_Desc from _Mats inner join _MatSetLines on mat_Key = "
                                          "msl_MatKey where msl_SetKey = ? order by msl_Order"),
                           {sourceKey}, "استخراج فهرست حسابهاي موجود در مجموعه مبداء",
                           mi_AppendAnotherSet ? mi_AppendAnotherSet->Caption() : QString());
}

// The edit right is checked before the dialog opens. The parameters belong to the frame, so the
// next multi-add in the same editor starts from what this one left in them.
void TMatSetLinesCDSFrame::MultiAppend() {
  CheckEditRight();
  if (ExecMatSetMultiAdd(*multiAddParams_))
    AppendMultiAdd(*multiAddParams_);
}

int TMatSetLinesCDSFrame::AppendMultiAdd(const TMatSetMultiAddParams& params) {
  const QString sql = params.BuildSelect();
  // Declared outside the lambda because the lambda hands back a pointer to it: the rows must live
  // until AppendLinesFromRows has finished copying them.
  TClientDataSet rows;
  return AppendLinesFromRows(
      [&]() -> TDataSet* {
        RequireMatListDD().ReadStatement(sql, &rows);
        return &rows;
      },
      "استخراج فهرست كالاهاي مورد نظر", mi_MultiAppend ? mi_MultiAppend->Caption() : QString());
}

void TMatSetLinesCDSFrame::mi_AppendClick(TObject*) {
  CheckEditRight();
  QString code;
  int key = 0;
  if (!PickMember(code, key))
    return;
  // The last order is read after the picker has closed, and the new line goes 1024 behind it:
  // after 2048 comes 3072. The gap leaves whole numbers free for placing a line between two others
  // without renumbering.
  const int last = LastOrder();
  AppendLine(key, last + 1024);
}

// Walks all the lines and deletes those of the kind, returning how many went. It returns 0 without
// asking when there is no line data set or the kind is outside 0 to 2, which also keeps the index
// into kMatKindCaptions in range.
int TMatSetLinesCDSFrame::DeleteLinesOfKind(int kind) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  if (!lines || kind < 0 || kind > 2)
    return 0;
  // Settles a line still being edited, so that the walk sees its final kind. This happens before
  // the question, so it holds even when the user answers no.
  lines->CheckBrowseMode();
  const QString question =
      QString::fromUtf8(SMatSetDelKindConfirm).replace(QLatin1String("%s"), u(kMatKindCaptions[kind]));
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return 0;
  int n = 0;
  // Keeps the bound grid from following each step of the walk; the Finally switches it on again
  // even if a delete raises.
  lines->DisableControls();
  Finally enable{[&] { lines->EnableControls(); }};
  lines->First();
  while (!lines->Eof()) {
    TField* f = lines->FieldByName(QStringLiteral("msl_IsService"));
    // A null kind counts as 0, not set. Deleting already brings the following line under the
    // cursor, so Next is called just for a line that stays. With kinds 1, 1, 2 and kind 1 chosen,
    // a Next after the first delete would skip the second line.
    if ((f->IsNull() ? 0 : f->AsInteger()) == kind) {
      lines->Delete();
      ++n;
    } else {
      lines->Next();
    }
  }
  lines->First();
  return n;
}

void TMatSetLinesCDSFrame::mi_DelIsServiceClick(TObject* Sender) {
  // One handler serves the three menu items and tells them apart by sender. Whatever is neither
  // the goods nor the service item counts as kind 0, so wiring another sender here would delete
  // the lines with no kind set.
  const int kind = Sender == mi_DelIsMat ? 1 : Sender == mi_DelIsService ? 2 : 0;
  DeleteLinesOfKind(kind);
}

void TMatSetLinesCDSFrame::DoCreate() {
  TBaseSetLinesCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Assigned after the base's DoCreate, so these handlers are the ones that stand. Each item is
  // tested first because the form may not supply it.
  if (mi_Append)
    mi_Append->OnClick = [this](TObject* s) { mi_AppendClick(s); };
  for (TMenuItem* item : {mi_DelIsMat, mi_DelIsService, mi_DelIsNotDefined})
    if (item)
      item->OnClick = [this](TObject* s) { mi_DelIsServiceClick(s); };
  if (mi_DetDelete)
    mi_DetDelete->OnClick = [this](TObject*) { DeleteLines(); };
}

void TMatSetLinesCDSFrame::UpdateOnIdle() {
  TBaseSetLinesCDSFrame::UpdateOnIdle();
  if (!mi_DetDelete)
    return;
  // With no marked lines the caption is the plain one for a single line; with 3 marked it is the
  // text formatted with 3.
  const int n = MarkedCount();
  mi_DetDelete->SetCaption(n == 0 ? u(SSetDeleteLineHint) : FormatV(u(SSetDeleteMarkedHint), n));
}

// Fills the frame before showing it, and frees it on every way out, also when loading the set
// raises. The key is ignored for a new set.
template <class Frame>
static void showMatSetEditor(bool newSet, int key) {
  auto* f = Create<Frame>(newSet);
  Finally free{[f] { f->Free(); }};
  if (newSet)
    f->NewSet();
  else
    f->LoadSet(key);
  f->ShowModalFrame();
}

void OpenMatSetLines(int key) { showMatSetEditor<TMatSetLinesCDSFrame>(false, key); }
void NewMatSet() { showMatSetEditor<TMatSetLinesCDSFrame>(true, 0); }

// ---- the list ----

TMatSetListCDSFrame::TMatSetListCDSFrame(bool selectMode)
    : TSetListCDSFrame(kMatSets, setModule().dd_SimpleMatSets, selectMode) {}

QStringList TMatSetListCDSFrame::DfmResources() const {
  return TSetListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TSetListCDSFrame.dfm"))
                                          << InvBaseFormText("TMatSetListCDSFrame");
}

void TMatSetListCDSFrame::EditSet(int key) { OpenMatSetLines(key); }
void TMatSetListCDSFrame::NewSet() { NewMatSet(); }

namespace {

// Owns a list frame for one call. Used as a temporary, it lives to the end of the full expression,
// so the frame outlasts the modal run and is freed afterwards, also on an exception.
struct TOwnedMatSetList {
  TMatSetListCDSFrame* f;
  explicit TOwnedMatSetList(bool selectMode) : f(Create<TMatSetListCDSFrame>(selectMode)) {}
  ~TOwnedMatSetList() { f->Free(); }
};

}  // namespace

void OpenMatSetList(int key) {
  // The rights come first, so a refusal is raised before a frame is created.
  RequireSetListRights(kMatSets);
  ShowSetListAt(TOwnedMatSetList(false).f, key);
}

bool SelectMatSet(int& key) {
  RequireSetListRights(kMatSets);
  return SelectSetIn(TOwnedMatSetList(true).f, key);
}

bool ChooseMatSet(int& key, QString& name) { return ChooseListedSet(kMatSets, key, name); }
