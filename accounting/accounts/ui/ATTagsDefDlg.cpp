/*
 * Edits the tag definitions of one kind, account or transaction, in nested dialogs. The outer
 * dialog reloads the application's definitions, copies one kind into a working collection and
 * shows it in a list frame. Editing a row opens the dialog of a single tag, which writes into that
 * collection on OK, and the tag's pick list entries are typed in a still smaller dialog. The
 * application's definitions change only when the outer dialog is confirmed: the whole set is saved
 * first and accepted afterwards, so a failed save leaves them as they were.
 */
#include "accounting/accounts/ui/ATTagsDefDlg.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ValEdit.h"

VIVUR_DEFINE_CLASS(TATTagEditValuePickDlg, TForm, CreatableFactory<TATTagEditValuePickDlg>(),
                   [](TClassBuilder<TATTagEditValuePickDlg>& b) {
                     using D = TATTagEditValuePickDlg;
                     // Controls and handlers are registered under the names by which the form text
                     // refers to them, so a renamed member needs its string and the form kept in
                     // step.
                     b.MemberField("lbl_Num", &D::lbl_Num);
                     b.MemberField("lbl_Name", &D::lbl_Name);
                     b.MemberField("edt_Num", &D::edt_Num);
                     b.MemberField("edt_Name", &D::edt_Name);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

VIVUR_DEFINE_CLASS(TATTagDlg, TForm, CreatableFactory<TATTagDlg>(), [](TClassBuilder<TATTagDlg>& b) {
  using D = TATTagDlg;
  b.MemberField("Lbl_Tag", &D::Lbl_Tag);
  b.MemberField("lbl_Desc", &D::lbl_Desc);
  b.MemberField("lbl_ValuePick", &D::lbl_ValuePick);
  b.MemberField("lbl_ParallelTagNum", &D::lbl_ParallelTagNum);
  b.MemberField("lbl_Parallel", &D::lbl_Parallel);
  b.MemberField("cb_Enabled", &D::cb_Enabled);
  b.MemberField("cb_IncludeNum", &D::cb_IncludeNum);
  b.MemberField("cb_IncludePickList", &D::cb_IncludePickList);
  b.MemberField("cb_PickListHasNumName", &D::cb_PickListHasNumName);
  b.MemberField("edt_Desc", &D::edt_Desc);
  b.MemberField("vle_ValuePick", &D::vle_ValuePick);
  b.MemberField("btn_Modify", &D::btn_Modify);
  b.MemberField("btn_Add", &D::btn_Add);
  b.MemberField("btn_Delete", &D::btn_Delete);
  b.MemberField("btn_Up", &D::btn_Up);
  b.MemberField("btn_Down", &D::btn_Down);
  b.MemberField("cb_ParallelTagNum", &D::cb_ParallelTagNum);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("cb_EnabledClick", &D::cb_EnabledClick);
  b.Method("btn_AddClick", &D::btn_AddClick);
  b.Method("btn_ModifyClick", &D::btn_ModifyClick);
  b.Method("btn_DeleteClick", &D::btn_DeleteClick);
  b.Method("btn_UpClick", &D::btn_UpClick);
  b.Method("btn_DownClick", &D::btn_DownClick);
  b.Method("FormKeyDown", &D::FormKeyDown);
  b.Method("FormCloseQuery", &D::FormCloseQuery);
})

VIVUR_DEFINE_CLASS(TATTagsCDSFrame, TLocalCDSFrame, CreatableFactory<TATTagsCDSFrame>(),
                   [](TClassBuilder<TATTagsCDSFrame>&) {})

VIVUR_DEFINE_CLASS(TATTagsDefDlg, TForm, CreatableFactory<TATTagsDefDlg>(), [](TClassBuilder<TATTagsDefDlg>& b) {
  b.MemberField("pnl_Bottom", &TATTagsDefDlg::pnl_Bottom);
  b.MemberField("btn_OK", &TATTagsDefDlg::btn_OK);
  b.MemberField("btn_Cancel", &TATTagsDefDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TATTagsDefDlg::FormCloseQuery);
})

namespace {

// The resources have to be registered before the text is read, since the ":/accountsforms" path
// exists only from then on.
QString formText(const char* className) {
  initAccountsFormResources();
  return DfmResourceText(QStringLiteral(":/accountsforms/%1.dfm").arg(QLatin1String(className)));
}

// Releases the object on every way out of the scope, exceptions included, so the Execute functions
// can return or throw freely while a dialog exists.
template <class T>
struct FreeOnExit {
  T* p;
  ~FreeOnExit() { p->Free(); }
};

// Virtual keys of the tag dialog's short cuts.
constexpr quint16 VkReturn = 13, VkUp = 38, VkDown = 40, VkInsert = 45, VkDelete = 46;

QString kindWord(bool isTrans) { return u(isTrans ? "رخداد" : "حساب"); }

}  // namespace

// ---- one entry ----

QStringList TATTagEditValuePickDlg::DfmResources() const { return {formText("TATTagEditValuePickDlg")}; }

// Only OK is checked, so Cancel closes with whatever was typed. A number of 0 or less is refused,
// and so is a name made of blanks; the number's fault is reported first.
void TATTagEditValuePickDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  QString error;
  if (edt_Num->GetAsInteger() <= 0)
    error = u("شماره تعيين نشده است.");
  else if (edt_Name->GetText().trimmed().isEmpty())
    error = u("نام تعيين نشده است.");
  if (!error.isEmpty()) {
    ShowMessageDlg(error, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

// num and name are both input and output, and change only when the result is mrOk. The number
// passes through an integer, so "007" comes back as "7".
int TATTagEditValuePickDlg::Execute(QString& num, QString& name) {
  auto* dlg = Create<TATTagEditValuePickDlg>(nullptr);
  FreeOnExit<TATTagEditValuePickDlg> guard{dlg};
  // Text that is no number becomes 0, which FormCloseQuery does not let through on OK.
  dlg->edt_Num->SetAsInteger(num.toInt());
  dlg->edt_Name->SetText(name);
  const int result = dlg->ShowModal();
  if (result == mrOk) {
    num = QString::number(dlg->edt_Num->GetAsInteger());
    name = dlg->edt_Name->GetText();
  }
  return result;
}

// ---- one tag ----

QStringList TATTagDlg::DfmResources() const { return {formText("TATTagDlg")}; }

// Fills the controls from tag; num counts from 1. An account tag that a transaction tag names as
// its parallel is opened read-only, with a label naming that transaction tag, because it is
// defined through the other one.
void TATTagDlg::LoadTag(const TATTag* tag, int num, bool isTrans, const TATTagsDef* current) {
  Lbl_Tag->SetCaption(Format(u("برچسب %s شماره %d"), {kindWord(isTrans), num}));
  cb_ParallelTagNum->Items()->Clear();
  // "None" takes index 0, so the item index of an account tag equals its number: tag 3 sits at
  // index 3, and no conversion is needed when loading or storing.
  cb_ParallelTagNum->Items()->Add(u("ندارد"));
  lbl_Parallel->SetVisible(false);
  readOnly_ = false;
  isTrans_ = isTrans;
  if (isTrans) {
    for (int n = 1; n <= current->AccTags()->Count(); ++n) {
      const QString desc = current->AccTags()->GetTag(n)->Desc;
      cb_ParallelTagNum->Items()->Add(desc.isEmpty() ? Format(u("برچسب شماره %d"), {n}) : desc);
    }
  } else if (const TATTag* line = current->ParallelTransTagOf(num)) {
    readOnly_ = true;
    lbl_Parallel->SetCaption(
        Format(u("اين برچسب متناظر با برچسب رخداد \"%s\" تعريف شده و به صورت مستقل قابل ويرايش نيست."), {line->Desc}));
    lbl_Parallel->SetVisible(true);
  }
  cb_ParallelTagNum->SetVisible(isTrans);
  lbl_ParallelTagNum->SetVisible(isTrans);
  // Set after the list is filled, and clamped so that the index names an existing item: with 10
  // account tags, a stored 12 selects item 10.
  cb_ParallelTagNum->SetItemIndex(isTrans ? std::clamp(tag->ParallelTagNum, 0, current->AccTags()->Count()) : 0);
  cb_Enabled->SetChecked(tag->Enabled);
  edt_Desc->SetText(tag->Desc);
  cb_IncludeNum->SetChecked(tag->IncludeNum);
  cb_IncludePickList->SetChecked(tag->IncludePickList);
  cb_PickListHasNumName->SetChecked(tag->PickListHasNumName);
  TStrings* lines = vle_ValuePick->Strings();
  lines->Clear();
  // Numbers and names are two parallel lists, joined here as "number=name" rows. Pairing stops at
  // the shorter list, so an entry without its other half gets no row.
  for (int i = 0; i < tag->ValueList()->Count() && i < tag->PickList()->Count(); ++i)
    lines->Add(tag->ValueList()->Strings(i) + QLatin1Char('=') + tag->PickList()->Strings(i));
  vle_ValuePick->TitleCaptions()->SetStrings({u("شماره"), u("نام")});
  vle_ValuePick->RefreshGrid();
  // Set in both directions here, because UpdateControls never enables these three itself.
  for (TControl* c : std::initializer_list<TControl*>{Lbl_Tag, cb_Enabled, btn_OK})
    c->SetEnabled(!readOnly_);
  // Comes last, since it reads the check boxes and readOnly_ set above.
  UpdateControls();
}

// Works in two levels: the tag's own controls need an enabled, editable tag, and the pick list
// controls need cb_IncludePickList ticked as well. Clearing a box disables controls but keeps
// their contents.
void TATTagDlg::UpdateControls() {
  const bool on = cb_Enabled->Checked() && !readOnly_;
  for (TControl* c : std::initializer_list<TControl*>{edt_Desc, lbl_Desc, cb_IncludeNum, cb_IncludePickList,
                                                       cb_ParallelTagNum, lbl_ParallelTagNum})
    c->SetEnabled(on);
  const bool picks = on && cb_IncludePickList->Checked();
  for (TControl* c : std::initializer_list<TControl*>{cb_PickListHasNumName, vle_ValuePick, lbl_ValuePick, btn_Modify,
                                                       btn_Add, btn_Delete, btn_Up, btn_Down})
    c->SetEnabled(picks);
  if (readOnly_)
    cb_Enabled->SetEnabled(false);
}

// The reverse of LoadTag. It does no checking itself; Execute calls it only after FormCloseQuery
// has let OK through.
void TATTagDlg::StoreTag(TATTag* tag) const {
  tag->Enabled = cb_Enabled->Checked();
  tag->Desc = edt_Desc->GetText();
  tag->IncludeNum = cb_IncludeNum->Checked();
  tag->IncludePickList = cb_IncludePickList->Checked();
  tag->PickListHasNumName = cb_PickListHasNumName->Checked();
  QStringList values, picks;
  const TStrings* lines = vle_ValuePick->Strings();
  for (int i = 0; i < lines->Count(); ++i) {
    const QString line = lines->Strings(i);
    // Split at the first equals sign only, so a name may contain more of them: "5=a=b" gives
    // number 5 and name "a=b".
    const int eq = line.indexOf(QLatin1Char('='));
    values << line.left(eq);
    picks << line.mid(eq + 1);
  }
  tag->ValueList()->SetStrings(values);
  tag->PickList()->SetStrings(picks);
  // A combo box without a selection reports -1, which is stored as 0, "none". Account tags store 0
  // too, as the link is kept on the transaction tag.
  tag->ParallelTagNum = isTrans_ ? std::max(cb_ParallelTagNum->ItemIndex(), 0) : 0;
}

// Returns the first fault found, or an empty text when the tag may be stored. A disabled tag
// passes unchecked, so it can be kept half filled in.
QString TATTagDlg::CheckText() const {
  if (!cb_Enabled->Checked())
    return {};
  if (edt_Desc->GetText().trimmed().isEmpty())
    return u("نام برچسب تعيين نشده است.");
  if (!cb_IncludeNum->Checked() && !cb_IncludePickList->Checked())
    return u("حداقل يکي از دو گزينه \"به صورت شماره قابل بازنمايي باشد\" يا \"به صورت فهرست انتخابي قابل بازنمايي "
             "باشد\" بايد علامت گذاري شده باشند.");
  if (cb_IncludePickList->Checked() && EntryCount() == 0)
    return u("فهرست انتخابي حداقل بايد داراي يک گزينه باشد");
  return {};
}

int TATTagDlg::EntryCount() const { return vle_ValuePick->Strings()->Count(); }

namespace {

// The row (1 = first) whose number is num, 0 when none.
int rowOfNumber(const TStrings* lines, const QString& num) {
  // Compares as text, so "7" and "07" would count as different numbers; entries typed in the entry
  // dialog arrive already normalised through an integer.
  for (int i = 0; i < lines->Count(); ++i)
    if (lines->Strings(i).section(QLatin1Char('='), 0, 0) == num)
      return i + 1;
  return 0;
}

}  // namespace

// Throws on a number already in the list and leaves the list unchanged. Numbers must stay unique
// because each one identifies its entry.
void TATTagDlg::AddEntry(const QString& num, const QString& name) {
  if (rowOfNumber(vle_ValuePick->Strings(), num) > 0)
    throw Exception(u(SDuplicateTagEntry));
  vle_ValuePick->Strings()->Add(num + QLatin1Char('=') + name);
  vle_ValuePick->RefreshGrid();
  // The new entry is the last one, and grid rows count from 1, so the entry count is its row.
  vle_ValuePick->SetRow(EntryCount());
}

void TATTagDlg::SetEntry(int row, const QString& num, const QString& name) {
  const int at = rowOfNumber(vle_ValuePick->Strings(), num);
  // An entry may keep its own number: finding it in the same row is no duplicate, finding it in
  // another row is.
  if (at > 0 && at != row)
    throw Exception(u(SDuplicateTagEntry));
  // Rows count from 1 and the strings from 0, hence the minus one here and in the methods below.
  vle_ValuePick->Strings()->SetString(row - 1, num + QLatin1Char('=') + name);
  vle_ValuePick->RefreshGrid();
  vle_ValuePick->SetRow(row);
}

void TATTagDlg::DeleteEntry(int row) {
  vle_ValuePick->Strings()->Delete(row - 1);
  vle_ValuePick->RefreshGrid();
  // The selection stays on the same row, or moves up when the last one went: deleting row 3 of 3
  // selects row 2. An empty list has no row to select.
  if (EntryCount() > 0)
    vle_ValuePick->SetRow(std::min(row, EntryCount()));
}

// Swaps the entry with the one by rows away and keeps it selected. A move past either end does
// nothing (row 1 moved by -1 would be row 0), so the button handlers need no check of their own.
void TATTagDlg::MoveEntry(int row, int by) {
  const int to = row + by;
  if (row < 1 || to < 1 || to > EntryCount())
    return;
  TStrings* lines = vle_ValuePick->Strings();
  const QString a = lines->Strings(row - 1);
  lines->SetString(row - 1, lines->Strings(to - 1));
  lines->SetString(to - 1, a);
  vle_ValuePick->RefreshGrid();
  vle_ValuePick->SetRow(to);
}

void TATTagDlg::cb_EnabledClick(TObject*) { UpdateControls(); }

void TATTagDlg::btn_AddClick(TObject*) {
  // Starts from 0, a number the entry dialog refuses, so the user has to type one before OK works.
  QString num = QStringLiteral("0"), name;
  if (TATTagEditValuePickDlg::Execute(num, name) == mrOk)
    AddEntry(num, name);
}

void TATTagDlg::btn_ModifyClick(TObject*) {
  const int row = vle_ValuePick->Row();
  // There may be no entry under the cursor, as with an empty list; the row must lie within 1 to
  // EntryCount before it is used as an index.
  if (row < 1 || row > EntryCount())
    return;
  const QString line = vle_ValuePick->Strings()->Strings(row - 1);
  // The second part takes everything after the first equals sign, so a name that contains one
  // survives the edit.
  QString num = line.section(QLatin1Char('='), 0, 0), name = line.section(QLatin1Char('='), 1);
  if (TATTagEditValuePickDlg::Execute(num, name) == mrOk)
    SetEntry(row, num, name);
}

void TATTagDlg::btn_DeleteClick(TObject*) {
  const int row = vle_ValuePick->Row();
  if (row < 1 || row > EntryCount())
    return;
  if (ShowMessageDlg(u("تاييد حذف گزينه تحت مکان نما."), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
    DeleteEntry(row);
}

void TATTagDlg::btn_UpClick(TObject*) { MoveEntry(vle_ValuePick->Row(), -1); }
void TATTagDlg::btn_DownClick(TObject*) { MoveEntry(vle_ValuePick->Row(), 1); }

void TATTagDlg::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  // Without Ctrl the keys keep their usual meaning in the edit boxes and the grid.
  if (!(Shift & ssCtrl))
    return;
  TSpeedButton* button = Key == VkReturn   ? btn_Modify
                         : Key == VkInsert ? btn_Add
                         : Key == VkDelete ? btn_Delete
                         : Key == VkUp     ? btn_Up
                         : Key == VkDown   ? btn_Down
                                           : nullptr;
  // Short cuts obey the button's state, so a read-only or disabled tag cannot be changed from the
  // keyboard either.
  if (!button || !button->Enabled())
    return;
  // Clearing the key marks it as handled, so the focused control does not act on it as well.
  Key = 0;
  button->Click();
}

// Runs the checks on OK only; a fault is shown and the dialog stays open with its entries.
void TATTagDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  const QString error = CheckText();
  if (!error.isEmpty()) {
    ShowMessageDlg(error, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

int TATTagDlg::Execute(TATTag* tag, int num, bool isTrans) {
  auto* dlg = Create<TATTagDlg>(nullptr);
  FreeOnExit<TATTagDlg> guard{dlg};
  // The parallel tags come from the application's definitions, not from the working copy under
  // edit, so edits not yet saved play no part in the read-only decision.
  dlg->LoadTag(tag, num, isTrans, RequireAccApp().TagsDef());
  const int result = dlg->ShowModal();
  // On Cancel, or for a read-only tag, the caller's tag is left untouched.
  if (result == mrOk && !dlg->ReadOnly())
    dlg->StoreTag(tag);
  return result;
}

// ---- the list of one kind ----

void TATTagsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  // The Enabled column is three characters wide, the length of the "yes" word that ItemToRecord
  // writes.
  SetLocalFields({{QStringLiteral("Num"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Enabled"), TFieldType::ftWideString, 3},
                  {QStringLiteral("Name"), TFieldType::ftWideString, 250}});
  const std::pair<const char*, const char*> titles[] = {{"Num", "شماره"}, {"Enabled", "فعال"}, {"Name", "نام"}};
  for (const auto& [field, title] : titles)
    LocalCDS()->FieldByName(QString::fromLatin1(field))->SetDisplayLabel(u(title));
  // Tags are neither added nor removed: the lists have fixed sizes.
  for (TToolButton* b : {btn_Add, btn_Insert, btn_Delete, btn_Copy, btn_Sep1, btn_MoveUp, btn_MoveDown, btn_New,
                         btn_SaveAs})
    b->SetVisible(false);
  for (TToolButton* b : {btn_Sep2, btn_Open, btn_Save})
    b->SetVisible(true);
  btn_Edit->SetHint(u("ويرايش برچسب"));
  btn_Open->SetHint(u("فراخوانی تعریف برچسبها از یک فایل XML"));
  btn_Save->SetHint(u("ذخیره تعریف برچسبها در یک فایل XML"));
  btn_Open->OnClick = [this](TObject* s) { btn_OpenClick(s); };
  btn_Save->OnClick = [this](TObject* s) { btn_SaveClick(s); };
}

QString TATTagsCDSFrame::KindCaption() const { return Format(u("برچسبهاي %s"), {kindWord(Kind == 1)}); }

void TATTagsCDSFrame::LoadTags(TATTags* tags, int kind) {
  // Kind is set before the rest because KindCaption reads it here and EditItem reads it later; 1
  // stands for transaction tags, other values for account tags.
  Kind = kind;
  lbl_Local->SetCaption(KindCaption());
  LoadCollection(tags);
}

void TATTagsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* tag = static_cast<TATTag*>(item);
  // Collection indexes count from 0 while tag numbers count from 1, so the tag at index 0 is shown
  // as number 1.
  LocalCDS()->FieldByName(QStringLiteral("Num"))->SetAsInteger(tag->Index() + 1);
  LocalCDS()->FieldByName(QStringLiteral("Enabled"))->SetAsString(tag->Enabled ? u("بله") : QString());
  LocalCDS()->FieldByName(QStringLiteral("Name"))->SetAsString(tag->Desc);
}

// Hands the collection's own item to the tag dialog, so a confirmed edit changes the working
// collection directly; the modal result goes back to the caller.
int TATTagsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  return TATTagDlg::Execute(static_cast<TATTag*>(item), item->Index() + 1, Kind == 1);
}

// Writes the collection on screen, so the file also contains edits that have not been stored yet.
void TATTagsCDSFrame::SaveToFile(const QString& fileName) {
  SaveTagsExchangeFile(RequireAccApp(), Kind, static_cast<TATTags*>(Collection), fileName);
}

// Reads the file before asking, and replaces the tags only after Yes. The replacement touches the
// collection on screen; storing it is still up to the definitions dialog.
void TATTagsCDSFrame::LoadFromFile(const QString& fileName) {
  const QString dfm = LoadTagsExchangeFile(fileName, RequireAccApp().AppId, Kind, KindCaption());
  if (ShowMessageDlg(u("فراخواني تعريف برچسبها از فايل XML\r\rتوجه: تعريف همه برچسبها با محتويات فايل XML جايگزين "
                       "خواهند شد.\r\rآيا تاييد ميکنيد؟"),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  ReadTagsExchangeText(dfm, Kind, static_cast<TATTags*>(Collection));
  // The same collection is loaded again to rebuild the rows from its new contents.
  LoadCollection(Collection);
}

void TATTagsCDSFrame::btn_OpenClick(TObject*) {
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    LoadFromFile(fileName);
}

void TATTagsCDSFrame::btn_SaveClick(TObject*) {
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save))
    SaveToFile(fileName);
}

// ---- the definitions dialog ----

TATTagsDefDlg::TATTagsDefDlg(TComponent* owner) : TForm(owner), working_(std::make_unique<TATTags>(this)) {}

TATTagsDefDlg::~TATTagsDefDlg() = default;

QStringList TATTagsDefDlg::DfmResources() const { return {formText("TATTagsDefDlg")}; }

void TATTagsDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // The dialog owns the frame and so frees it; setting the parent as well is what makes it appear
  // inside the dialog.
  TagsFrame = Create<TATTagsCDSFrame>(this);
  TagsFrame->SetName(QStringLiteral("TagsFrame"));
  TagsFrame->SetParent(this);
  TagsFrame->SetAlign(alClient);
}

void TATTagsDefDlg::LoadTags(int kind) {
  kind_ = kind;
  TAccCltApp& app = RequireAccApp();
  // Reloaded first, so that editing starts from the stored definitions rather than from an older
  // state in memory. The tag fields are rebuilt after it, as they are after a save.
  app.ReloadTagsDef();
  app.RebuildTagFields();
  // A copy, so cancelling the dialog leaves the application's own tags unchanged.
  working_->Assign(app.TagsDef()->TagsOfKind(kind));
  TagsFrame->LoadTags(working_.get(), kind);
}

// Builds a full set from the current definitions with only the edited kind replaced, so the other
// kind is saved unchanged. Throws when the save fails or the user declines.
void TATTagsDefDlg::StoreTags() {
  TAccCltApp& app = RequireAccApp();
  TATTagsDef* current = app.TagsDef();
  auto* edited = Create<TATTagsDef>(nullptr);
  FreeOnExit<TATTagsDef> guard{edited};
  edited->Assign(current);
  edited->TagsOfKind(kind_)->Assign(working_.get());
  // A stored text that could not be read is replaced only on the user's word.
  if (current->UnreadStoredText() &&
      ShowMessageDlg(Format(u(STagsDefReplaceUnread), {QString::fromLatin1(STagsDefInstanceName)}), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // The order matters: a save that throws skips the two lines below, and the current definitions
  // and tag fields stay as they were.
  edited->Save(app, true);
  current->AcceptSaved(edited);
  app.RebuildTagFields();
}

// Both ways out are confirmed, storing after OK and discarding otherwise; an answer other than Yes
// keeps the dialog open.
void TATTagsDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  const bool ok = ModalResult() == mrOk;
  if (ShowMessageDlg(u(ok ? SConfirmStoreTags : SConfirmCancelTags), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
      mrYes) {
    CanClose = false;
    return;
  }
  if (!ok)
    return;
  // Saved before the dialog closes: a refusal keeps it open with its
  // entries, and the application's definitions as they were.
  try {
    // EAbort gets its own handler, before the general one, and shows nothing: declining to replace
    // unread text ends here, and a message would only repeat the user's own answer. Other errors
    // are shown.
    StoreTags();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

bool TATTagsDefDlg::Execute(int kind) {
  // The right is checked before the dialog is created, so a refusal leaves nothing to free.
  RequireAccApp().RequireRight(TagsDefFacility);
  auto* dlg = Create<TATTagsDefDlg>(nullptr);
  FreeOnExit<TATTagsDefDlg> guard{dlg};
  dlg->LoadTags(kind);
  // True means the tags have been stored, because OK closes the dialog only after StoreTags has
  // succeeded.
  return dlg->ShowModal() == mrOk;
}
