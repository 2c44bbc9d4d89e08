// The voucher editor's tools that change many lines at once: repeating the
// current line, deleting the lines without amounts, search and replace in
// the descriptions, editing the marked lines, copying another voucher, and
// lines dropped from other grids.
#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/ArtMultiAccDlg.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/GetNumDlg.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/WaitForm.h"

namespace {

constexpr char SRepeatCaption[] = "تكرار سطر تحت مكاننما";
constexpr char SRepeatText[] = "سطر تحت مكاننما به تعداد زير در سند تكرار (كپي) خواهد شد. حداكثر تعداد، 50 ميباشد.";
constexpr char SRepeatLabel[] = "تعداد مورد نظر: ";
// Upper limit handed to the number dialog, next to a lower limit of 1. SRepeatText states the 50
// in words of its own, so the two must be changed together.
constexpr int kRepeatMost = 50;
constexpr char SDeleteZeroCaption[] = "حذف سطرهاي صفر";
constexpr char SDeleteZeroQuestion[] = "تاييد حذف سطرهاي صفر سند (سطرهاي فاقد مبلغ).";
constexpr char SDeleteZeroWait[] = "بررسي سطرهاي سند و حذف سطرهاي صفر (تعداد = %d)";
constexpr char SReplaceDescCaption[] = "جستجو و جايگزيني در شرح عمليات (Ctrl+H)";
constexpr char SReplaceOtherDescCaption[] = "جستجو و جايگزيني در شرح ديگر (لاتين)";
constexpr char SReplaceNoDesc[] = "جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم سند تعريف نشده است)";
constexpr char SReplaceNoOtherDesc[] =
    "جستجو و جايگزيني شرح ديگر (لاتين) ميسر نيست (شرح ديگر - لاتين - در فرم سند تعريف نشده است)";
constexpr char SReplaceLineQuestion[] = "آيا جايگزيني در اين سطر سند را تاييد ميكنيد؟";
constexpr char SMultiEditNoDesc[] = "اصلاح يكباره شرح عمليات ميسر نيست (شرح در فرم سند تعريف نشده است)";
constexpr char SMultiEditNoDet[] = "اصلاح يكباره تفصيلي %d ميسر نيست (اين تفصيلي در فرم سند تعريف نشده است)";
constexpr char SMultiEditFailed[] =
    "اصلاح يكباره اطلاعات با خطا مواجه شد.\r\rپيغام خطا: %s\r\rعمليات براي ساير سطرها ادامه يابد؟";
constexpr char SDropReverseItem[] = "افزودن %d رخداد با مبالغ معكوس";
constexpr char SDropDirectItem[] = "افزودن %d رخداد با حفظ علامت مبالغ";
constexpr char SCancelDropItem[] = "انصراف";
constexpr char SToolsHint[] = "ابزارهاي سطرهاي سند";
// The kind of the line grids of vouchers and reports that drop here.
constexpr int kLinesDragFirst = 101, kLinesDragLast = 106;

constexpr char SMultiAccDraftOnly[] =
    "سند بايد در وضعيت \"پيش نويس\" باشد. افزودن يكباره تعدادي حساب فقط در حالت پيش نويس ميسر است.";
constexpr char SMultiAccNone[] = "هيچ حساب عملياتي با مشخصات موردنظر يافت نشد.";
constexpr char SMultiAccNoDesc[] = "تعيين شرح عمليات سطرهاي جديد ميسر نيست (شرح عمليات در فرم سند تعريف نشده است)";
constexpr char SMultiAccNoOtherDesc[] =
    "تعيين شرح ديگر (لاتين) براي سطرهاي جديد ميسر نيست (شرح ديگر - لاتين - در فرم سند تعريف نشده است)";
constexpr char SMultiAccConfirm[] = "تاييد افزودن يكباره تعدادي حساب به سند\r\r%s\r\rآيا تاييد ميكنيد؟";
constexpr char SMultiAccRange[] = "محدوده كد: %s تا %s";
constexpr char SMultiAccStart[] = "ابتدا";
constexpr char SMultiAccEnd[] = "انتها";
constexpr char SMultiAccNameSrch[] = "عبارت جستجو در نام حساب: \"%s\"";
constexpr char SMultiAccCodeSrch[] = "عبارت جستجو در كد حساب: \"%s\"";
constexpr char SMultiAccSet[] = "حسابهاي تعريف شده در مجموعه: \"%s\"";
constexpr char SMultiAccByName[] = " (به ترتيب نام)";
constexpr char SMultiAccByCode[] = " (به ترتيب كد)";
constexpr char SMultiAccDesc[] = "شرح سطرهاي جديد: \"%s\"";
constexpr char SMultiAccOtherDesc[] = "شرح ديگر (لاتين) سطرهاي جديد: \"%s\"";
constexpr char SMultiAccCount[] = "تعداد حسابها (سطرها): %d";
constexpr char SMultiAccOnServer[] =
    "توجه: چون تعداد سطرها بيش از %d است، افزودن سطرها همراه با ذخيرهسازي سند انجام ميشود (انصراف از ذخيرهسازي ميسر "
    "نخواهد بود). ";
constexpr char SMultiAccReading[] = "خواندن اطلاعات حسابها از سرور";
// The largest number of accounts that is added line by line in the editor. 600 accounts still go
// that way; 601 go to the server, which ties the adding to a save of the voucher.
constexpr int kLocalAccLimit = 600;

// What the account dialog was last told. Kind decides which fields count: StCode and EndCode for a
// range, NameSrch for a name search, CodeSrch for a code pattern, SetKey for an account set. The
// others keep their earlier values, so read them only under their own kind. SetName serves the
// confirmation text; the query goes by SetKey.
struct TMultiAccChoices {
  int Kind = makRange, SetKey = 0;
  bool ByName = false;
  QString StCode, EndCode, NameSrch, CodeSrch, Desc, OtherDesc, SetName;
};

// The choices remembered for the life of the program, shared by the editors.
struct TLineToolChoices {
  int RepeatCount = 1;
  TReplaceOptions Desc, OtherDesc;
  TMultiAccChoices Accs;
};
// Hands out a reference to the one static instance, so a change made through it is at once what
// the next dialog in any editor starts from.
TLineToolChoices& choices() {
  static TLineToolChoices c;
  return c;
}

// The caller owns the form and must free it. The loops here do so in a Finally, because a cancel
// leaves them through Abort.
TWaitForm* stoppableWait(const QString& text) {
  TWaitForm* w = ShowStoppableProgressForm(nullptr);
  w->lbl_Mes1->SetCaption(text);
  return w;
}

}  // namespace

TPopupMenu* TUpdateArtFrame::AddPopupMenu(const char* name) {
  auto* m = Create<TPopupMenu>(this);
  m->SetName(QString::fromLatin1(name));
  return m;
}

// The item belongs to the frame. An empty click is allowed: mi_CancelDrop has none, so choosing it
// drops nothing.
TMenuItem* TUpdateArtFrame::AddMenuItem(TPopupMenu* menu, const char* name, const QString& caption,
                                        std::function<void(TObject*)> click) {
  auto* mi = Create<TMenuItem>(this);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(caption);
  mi->OnClick = std::move(click);
  menu->Items()->Add(mi);
  return mi;
}

// Builds the menus first and then hangs them on the toolbar buttons and the grid. ameParams_ is
// created here and MultiEditMarked dereferences it without a check, so this has to run before that
// command can be used.
void TUpdateArtFrame::createLineTools() {
  ameParams_ = std::make_unique<TAMEParams>();
  auto item = [this](TPopupMenu* menu, const char* name, const QString& caption, std::function<void(TObject*)> click) {
    return AddMenuItem(menu, name, caption, std::move(click));
  };
  auto menu = [this](const char* name) { return AddPopupMenu(name); };
  ArtToolsMenu = menu("ArtToolsMenu");
  mi_AppendMultiAcc = item(ArtToolsMenu, "mi_AppendMultiAcc", u("افزودن يكباره تعدادي حساب (Alt+Ins)"),
                           [this](TObject* s) { mi_AppendMultiAccClick(s); });
  mi_RepeatTrans =
      item(ArtToolsMenu, "mi_RepeatTrans", u(SRepeatCaption), [this](TObject* s) { mi_RepeatTransClick(s); });
  // The item may already exist by now; then it keeps its place and caption and only receives the
  // click handler. replaceInLines later uses that caption as the title of its dialog.
  if (!mi_DetReplace)
    mi_DetReplace = item(ArtToolsMenu, "mi_DetReplace", u(SReplaceDescCaption), nullptr);
  mi_DetReplace->OnClick = [this](TObject* s) { mi_DetReplaceClick(s); };
  mi_ReplaceOtherDesc = item(ArtToolsMenu, "mi_ReplaceOtherDesc", u(SReplaceOtherDescCaption),
                             [this](TObject* s) { mi_ReplaceOtherDescClick(s); });
  mi_ArtMultiEdit =
      item(ArtToolsMenu, "mi_ArtMultiEdit", u(SAMECaption), [this](TObject* s) { mi_ArtMultiEditClick(s); });
  mi_CopyArt = item(ArtToolsMenu, "mi_CopyArt", u(SCopyArtCaption) + QStringLiteral(" (Ctrl+I)"),
                    [this](TObject* s) { mi_CopyArtClick(s); });
  DetDeleteMenu = menu("DetDeleteMenu");
  mi_DeleteZeroTranses = item(DetDeleteMenu, "mi_DeleteZeroTranses", u(SDeleteZeroCaption),
                              [this](TObject* s) { mi_DeleteZeroTransesClick(s); });
  DropMenu = menu("DropMenu");
  mi_DropReverse = item(DropMenu, "mi_DropReverse", QString(), [this](TObject* s) { mi_DropTransClick(s); });
  mi_DropDirect = item(DropMenu, "mi_DropDirect", QString(), [this](TObject* s) { mi_DropTransClick(s); });
  mi_CancelDrop = item(DropMenu, "mi_CancelDrop", u(SCancelDropItem), nullptr);
  if (tb_Detail) {
    btn_ArtTools = addButton(tb_Detail, "btn_ArtTools", u(SToolsHint));
    btn_ArtTools->SetStyle(tbsDropDown);
    btn_ArtTools->SetDropdownMenu(ArtToolsMenu);
  }
  if (btn_DetDelete) {
    btn_DetDelete->SetStyle(tbsDropDown);
    btn_DetDelete->SetDropdownMenu(DetDeleteMenu);
  }
  // A design instance gets no drag and drop. The grid's own drags carry kLinesDragFirst, which
  // lies within the range CanAcceptDrag admits, so lines can be dragged from one voucher editor to
  // another.
  if (TZfdDBGrid* grid = DesignInstance ? nullptr : GetDetGrid()) {
    linesDrag_ = std::make_unique<TOrvaDragDBGridObject>(kLinesDragFirst, grid, -1, this);
    grid->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
      LinesDragOver(s, src, x, y, st, accept);
    };
    grid->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { LinesDragDrop(s, src, x, y); };
  }
}

// ---- copy and drop ----

void TUpdateArtFrame::mi_CopyArtClick(TObject*) { TArtCopier(this).Execute(); }

// Lines can be dragged out only while the voucher is not being edited, whereas CanAcceptDrag wants
// it in editing. The two conditions exclude each other, so an editor is at no moment both source
// and target, and a grid cannot drop its lines on itself.
bool TUpdateArtFrame::CanBeginDrag(TObject*) { return !DesignInstance && !Editing(); }

// Three conditions must hold: the dragged object is of the drag class, its kind lies from 101 to
// 106, and the voucher is in editing with OwnerSW 0 or 1. A null or foreign object fails the cast
// and is refused.
bool TUpdateArtFrame::CanAcceptDrag(TObject* dragObject) {
  auto* drag = dynamic_cast<TOrvaDragControlObject*>(dragObject);
  if (!drag || drag->Kind < kLinesDragFirst || drag->Kind > kLinesDragLast)
    return false;
  return (OwnerSW == 0 || OwnerSW == 1) && Editing();
}

void TUpdateArtFrame::LinesDragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
  Accept = dynamic_cast<TOrvaDragDBGridObject*>(Source) && CanAcceptDrag(Source);
}

// A plain drop adds the lines with reversed amounts straight away. If the right button or Shift
// took part in the drag, the menu asks for reversed or direct amounts instead.
void TUpdateArtFrame::LinesDragDrop(TObject* Sender, TObject* Source, int X, int Y) {
  auto* drag = dynamic_cast<TOrvaDragDBGridObject*>(Source);
  if (!drag || !CanAcceptDrag(drag))
    return;
  // Kept in a member because the menu's click arrives after this handler has returned, and
  // DropLines then still needs the source grid.
  dropSource_ = dynamic_cast<TDBGrid*>(drag->Source);
  const TShiftState menuShift = (1u << ssRight) | (1u << ssShift);
  if (!(drag->DragShift & menuShift)) {
    DropLines(true);
    return;
  }
  // The count only feeds the two captions. With three marked rows they say 3; with no marked row,
  // or a source that is no TDBGrid, they say 1.
  const int n = std::max(1, dropSource_ ? dropSource_->SelectedRows()->Count() : 0);
  mi_DropReverse->SetCaption(FormatV(u(SDropReverseItem), n));
  mi_DropDirect->SetCaption(FormatV(u(SDropDirectItem), n));
  // X and Y are relative to the grid, while the menu is placed in screen coordinates.
  QPoint at(X, Y);
  if (auto* w = dynamic_cast<QWidget*>(Sender))
    at = w->mapToGlobal(at);
  DropMenu->Popup(at.x(), at.y());
}

// Both menu items share this handler. Every sender but mi_DropDirect means reversed amounts, the
// same default as a plain drop.
void TUpdateArtFrame::mi_DropTransClick(TObject* Sender) { DropLines(Sender != mi_DropDirect); }

void TUpdateArtFrame::DropLines(bool reverse) { ::DropLines(this, dropSource_, reverse); }

// ---- repeating and deleting lines ----

void TUpdateArtFrame::mi_RepeatTransClick(TObject*) {
  // The lines must be in browse state: AddLines moves to the next line at once, and a line still
  // being typed would otherwise be posted by that move.
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty() || lines->State() != TDataSetState::dsBrowse)
    return;
  // The dialog works on a copy, so a cancelled dialog leaves the remembered count as it was.
  int n = choices().RepeatCount;
  if (!ExecGetNumDlg(n, mi_RepeatTrans->Caption(), u(SRepeatText), u(SRepeatLabel), kRepeatMost, 1))
    return;
  choices().RepeatCount = n;
  AddLines(n);
}

// Example with lines A and B, A current and count 2: Next goes to B, the insert gives A, A1, B,
// and Next returns to B. The second insert then gives A, A1, A2, B. If B is current, Next reaches
// the end and both copies are appended.
void TUpdateArtFrame::AddLines(int count) {
  TOrvaCDS* lines = TransCDS();
  TWaitForm* wait = stoppableWait(FormatV(u(SAddingLines), count));
  Finally done{[&] { wait->Free(); }};
  lines->Next();
  // After the last line the copies are appended; else each is inserted
  // below the one before, taking the values of the line above it.
  const bool append = lines->Eof();
  for (int i = 1; i <= count; ++i) {
    if (append)
      lines->Append();
    else
      lines->Insert();
    PasteRememberedLine();
    lines->Post();
    if (!append)
      lines->Next();
    ProcessMessages();
    // Checked after Post, so stopping leaves no half-filled line. The copies already posted stay
    // in the voucher.
    if (wait->Cancelled())
      Abort();
    wait->SetProgress(count, i);
  }
}

void TUpdateArtFrame::mi_DeleteZeroTransesClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  if (!ask(u(SDeleteZeroQuestion)))
    return;
  // Taken before the loop, since RecordCount shrinks with each deletion. The seen counter counts
  // deleted and kept lines alike and so runs up to this total.
  const int total = lines->RecordCount();
  TWaitForm* wait = stoppableWait(FormatV(u(SDeleteZeroWait), total));
  lines->DisableControls();
  // Runs after a cancel as well. The cursor goes back to the first line while the controls are
  // still off, so the grid is refreshed once, at its final position.
  Finally done{[&] {
    lines->First();
    lines->EnableControls();
    wait->Free();
  }};
  int seen = 0;
  lines->First();
  while (!lines->Eof()) {
    TField* deb = lines->FindField(QStringLiteral("tr_Deb"));
    TField* cre = lines->FindField(QStringLiteral("tr_Cre"));
    // A line is deleted only if debit and credit are both zero. A column the voucher form does not
    // define counts as zero: with only tr_Deb present, a line with tr_Deb = 0 goes.
    const bool zero = (!deb || deb->AsCurrency() == Currency()) && (!cre || cre->AsCurrency() == Currency());
    // Delete already brings the following line under the cursor. A Next after it would skip that
    // line unchecked.
    if (zero)
      lines->Delete();
    else
      lines->Next();
    ProcessMessages();
    if (wait->Cancelled())
      Abort();
    // The bar moves at the 1st, 6th, 11th line and so on, while the cancel button is looked at
    // after each line.
    if (++seen % 5 == 1)
      wait->SetProgress(total, seen);
  }
}

// ---- search and replace ----

void TUpdateArtFrame::mi_DetReplaceClick(TObject*) { replaceInLines("tr_Desc", mi_DetReplace); }

void TUpdateArtFrame::mi_ReplaceOtherDescClick(TObject*) { replaceInLines("tr_OtherDesc", mi_ReplaceOtherDesc); }

// Serves both description columns. The field name selects the remembered options, the error text
// and the dialog, which is the left-to-right one for tr_OtherDesc. The item only lends its
// caption.
void TUpdateArtFrame::replaceInLines(const char* fieldName, TMenuItem* item) {
  if (!Editing())
    return;
  TOrvaCDS* lines = TransCDS();
  const bool other = QLatin1String(fieldName) == QLatin1String("tr_OtherDesc");
  TField* field = lines ? lines->FindField(QString::fromLatin1(fieldName)) : nullptr;
  if (!field)
    throw Exception(u(other ? SReplaceNoOtherDesc : SReplaceNoDesc));
  // Settles a line still being typed, so that the replacing starts from browse state and sees its
  // text.
  lines->CheckBrowseMode();
  TReplaceOptions& o = other ? choices().OtherDesc : choices().Desc;
  const int marked = markedCount();
  const bool ok =
      other ? ExecuteReplaceDlgLTR(o, item->Caption(), marked) : ExecuteReplaceDlg(o, item->Caption(), marked);
  if (!ok)
    return;
  // Begun only after the dialog is accepted, and ended by the Finally even if the replacing fails
  // or is stopped.
  BeginLineFill();
  Finally done{[&] { EndLineFill(); }};
  ReplaceInLines(lines, GetDetGrid(), field, o, item->Caption(), u(SReplaceLineQuestion));
}

// ---- editing the marked lines ----

void TUpdateArtFrame::mi_ArtMultiEditClick(TObject*) { MultiEditMarked(); }

// Applies one change, chosen in the dialog, to each marked line. Fields the form may lack are
// checked before the first line is touched, so a missing column stops the whole command rather
// than failing line by line.
void TUpdateArtFrame::MultiEditMarked() {
  TZfdDBGrid* grid = GetDetGrid();
  TOrvaCDS* lines = TransCDS();
  const int n = markedCount();
  if (!Editing() || !lines || n == 0)
    return;
  TAMEParams& p = *ameParams_;
  if (!TArtMultiEditDlg::Execute(n, p))
    return;
  if (p.EditKind == TAMEParams::ekDesc && !lines->FindField(QStringLiteral("tr_Desc")))
    throw Exception(u(SMultiEditNoDesc));
  // The detail kinds follow one another from ekDet1, so ekDet1 gives level 1 and tr_Det1Code, and
  // the next kind gives level 2 and tr_Det2Code. For the kinds before ekDet1 the number is
  // meaningless and is not used. New kinds must not be put between the detail ones.
  const int level = p.EditKind - TAMEParams::ekDet1 + 1;
  if (p.EditKind >= TAMEParams::ekDet1 && !lines->FindField(QStringLiteral("tr_Det%1Code").arg(level)))
    throw Exception(FormatV(u(SMultiEditNoDet), level));
  // The bookmarks are copied first, so the loop does not depend on the grid's selection while
  // lines are edited and posted. The marks are cleared at the end, also after a cancel.
  std::vector<TBookmark> marks;
  for (int i = 0; i < grid->SelectedRows()->Count(); ++i)
    marks.push_back(grid->SelectedRows()->Items(i));
  lines->DisableControls();
  TWaitForm* wait = stoppableWait(mi_ArtMultiEdit->Caption());
  Finally done{[&] {
    wait->Free();
    lines->EnableControls();
    clearMarks();
  }};
  int step = 0;
  for (const TBookmark& b : marks) {
    if (!lines->BookmarkValid(b))
      continue;
    lines->GotoBookmark(b);
    lines->Edit();
    // The editability check, the assignment and the Post form one step, so an error in any of them
    // is reported for this line with SMultiEditFailed, which asks whether to go on with the
    // others.
    RunLineStep(lines, wait, u(SMultiEditFailed), [&] {
      CheckLineEditable(p.EditKind);
      auto set = [&](const char* name, const QVariant& v) {
        lines->FieldByName(QString::fromLatin1(name))->SetValue(v);
      };
      switch (p.EditKind) {
        case TAMEParams::ekDesc: set("tr_Desc", p.NewDesc); break;
        case TAMEParams::ekDeb:
          // The opposite side is zeroed before the new amount is set, because a line carries one
          // amount. A line with credit 500 changed to debit 200 ends with credit 0 and debit 200.
          // The credit case mirrors this.
          lines->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency());
          lines->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(p.NewAmount);
          break;
        case TAMEParams::ekCre:
          lines->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency());
          lines->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(p.NewAmount);
          break;
        case TAMEParams::ekAcc: set("tr_AccKey", p.NewAccKey); break;
        default: lines->FieldByName(QStringLiteral("tr_Det%1Code").arg(level))->SetAsString(p.NewDetCode); break;
      }
      lines->Post();
    });
    ProcessMessages();
    if (wait->Cancelled())
      Abort();
    wait->SetProgress(int(marks.size()), ++step);
  }
}

// ---- adding many accounts ----

namespace {

// The accounts the choices name: leaf accounts of the voucher's department
// or free of departments; the texts go as bound values.
struct TAccQuery {
  QString Joins, Where;
  QVariantList Params;
  // The order of Params must follow the question marks in the text. The department comes first
  // because its mark stands in the fixed part of Where; cond then adds a condition and its value
  // together. A new condition with a value belongs after these, through cond.
  TAccQuery(const TMultiAccChoices& c, int dept) : Params{dept} {
    // An outer join, so accounts without a matching row in _AccGovPats stay in the result. The
    // join on _AccSetLines is an inner one and narrows the result to accounts in sets.
    Joins = QStringLiteral("left outer join _AccGovPats on acc_GovPatKey = ap_Key ");
    if (c.Kind == makAccSet)
      Joins += QStringLiteral("inner join _AccSetLines on asl_AccKey = acc_Key ");
    QStringList conds;
    auto cond = [&](const char* text, const QVariant& v) {
      conds << QStringLiteral("(%1)").arg(QLatin1String(text));
      Params << v;
    };
    switch (c.Kind) {
      // Either end may be empty and is then open; with both empty, all leaf accounts the
      // department may use are taken. The codes are compared as text: a range from 11 to 12 takes
      // 115 but not 121, which sorts after 12.
      case makRange:
        if (!c.StCode.isEmpty())
          cond("acc_Code >= ?", c.StCode);
        if (!c.EndCode.isEmpty())
          cond("acc_Code <= ?", c.EndCode);
        break;
      case makNameSearch: cond("acc_Name like ?", QStringLiteral("%") + c.NameSrch + QStringLiteral("%")); break;
      // The pattern goes in as typed, without added percent signs, unlike the name search. 11%
      // finds codes that begin with 11, while plain 11 finds just that code.
      case makCodePattern: cond("acc_Code like ?", c.CodeSrch); break;
      default: cond("asl_SetKey = ?", c.SetKey); break;
    }
    Where = QStringLiteral("where (acc_ChildrenDigitCount = 0) and ((acc_DeptFree = 1) or (acc_Dept = ?))");
    if (!conds.isEmpty())
      Where += QStringLiteral(" AND ") + conds.join(QStringLiteral(" AND "));
  }
  // The caller chooses the columns, so the count and the later reading share the same joins,
  // conditions and Params.
  QString Sql(const QString& select) const { return QStringLiteral("%1 from _Accs %2%3").arg(select, Joins, Where); }
};

// Puts the selection with its sort order, the descriptions that are not empty and the count into
// one question. The note about saving appears from 601 accounts on, matching the route
// mi_AppendMultiAccClick then takes.
QString confirmText(const TMultiAccChoices& c, int count) {
  QString sel;
  switch (c.Kind) {
    case makRange:
      sel = FormatV(u(SMultiAccRange), c.StCode.isEmpty() ? u(SMultiAccStart) : c.StCode,
                    c.EndCode.isEmpty() ? u(SMultiAccEnd) : c.EndCode);
      break;
    case makNameSearch: sel = FormatV(u(SMultiAccNameSrch), c.NameSrch); break;
    case makCodePattern: sel = FormatV(u(SMultiAccCodeSrch), c.CodeSrch); break;
    default: sel = FormatV(u(SMultiAccSet), c.SetName); break;
  }
  QStringList parts{sel + u(c.ByName ? SMultiAccByName : SMultiAccByCode)};
  if (!c.Desc.isEmpty())
    parts << FormatV(u(SMultiAccDesc), c.Desc);
  if (!c.OtherDesc.isEmpty())
    parts << FormatV(u(SMultiAccOtherDesc), c.OtherDesc);
  parts << FormatV(u(SMultiAccCount), count);
  if (count > kLocalAccLimit)
    parts << FormatV(u(SMultiAccOnServer), kLocalAccLimit);
  return FormatV(u(SMultiAccConfirm), parts.join(QStringLiteral("\r\r")));
}

}  // namespace

// Counts the accounts first, since the count decides the route: up to kLocalAccLimit the lines are
// filled in here, above it the server adds them. Nothing is changed before the user has confirmed
// the question with that count.
void TUpdateArtFrame::mi_AppendMultiAccClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!Editing() || !lines)
    return;
  if (DynCDS->GetFieldInt(QStringLiteral("art_State")) != 0)
    throw Exception(u(SMultiAccDraftOnly));
  // A reference to the shared choices: GetChoices writes the new ones straight into them. A
  // cancelled dialog returns before that and leaves them untouched.
  TMultiAccChoices& c = choices().Accs;
  const int dept = DynCDS->GetFieldInt(QStringLiteral("art_Dept"));
  {
    auto* dlg = Create<TArtMultiAccDlg>(nullptr);
    Finally free{[&] { dlg->Free(); }};
    dlg->SetChoices(false, dept, c.SetKey, c.OtherDesc, c.Desc, c.CodeSrch, c.NameSrch, c.EndCode, c.StCode, c.ByName,
                    c.Kind);
    if (dlg->ShowModal() != mrOk)
      return;
    dlg->GetChoices(c.Kind, c.ByName, c.SetName, c.SetKey, c.OtherDesc, c.Desc, c.CodeSrch, c.NameSrch, c.EndCode,
                    c.StCode);
  }
  const TAccQuery q(c, dept);
  TAccCltApp& a = RequireVoucherApp();
  a.OpenReqSQL(q.Sql(QStringLiteral("Count(acc_Code)")), q.Params);
  const int count = a.ReqCDS()->IsEmpty() ? 0 : a.ReqCDS()->Fields()[0]->AsInteger();
  // The request dataset is shared with the reading further down, so the count's result is closed
  // before the next query.
  a.ReqCDS()->Close();
  if (count == 0)
    throw Exception(u(SMultiAccNone));
  // Only the local route writes the descriptions through the form's fields, so only there must the
  // columns exist. On the server route the texts are passed as arguments.
  if (count <= kLocalAccLimit) {
    if (!c.Desc.isEmpty() && !lines->FindField(QStringLiteral("tr_Desc")))
      throw Exception(u(SMultiAccNoDesc));
    if (!c.OtherDesc.isEmpty() && !lines->FindField(QStringLiteral("tr_OtherDesc")))
      throw Exception(u(SMultiAccNoOtherDesc));
  }
  if (!ask(confirmText(c, count)))
    return;
  if (count > kLocalAccLimit) {
    // Pending line changes count too: the re-read after the request would
    // drop them.
    const bool needsSave = HasPendingChanges();
    BeginBusy(true);
    Finally busy{[&] { EndBusy(); }};
    // One argument carries the start code, the name search or the code pattern, depending on the
    // kind. A set is identified by SetKey.
    const QString text1 = c.Kind == makRange ? c.StCode : c.Kind == makNameSearch ? c.NameSrch : c.CodeSrch;
    RunServerOp(needsSave, FormatV(u(SAddingLines), count), [&] {
      a.AddAccLinesToArt(DynCDS->GetFieldInt(QStringLiteral("art_Key")), c.Kind, text1, c.EndCode, c.SetKey, c.Desc,
                         c.OtherDesc, c.ByName, dept, OwnerSW);
    });
    return;
  }
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  wait->lbl_Mes1->SetCaption(mi_AppendMultiAcc->Caption());
  wait->pnl_Mes2->SetVisible(true);
  wait->lbl_Mes2->SetCaption(u(SMultiAccReading));
  wait->FitHeight();
  // Tells the cleanup whether the fill has begun. If the query fails, EndLineFill and
  // EnableControls must not run, as their counterparts have not been called yet.
  bool filling = false;
  Finally done{[&] {
    if (filling) {
      EndLineFill();
      lines->EnableControls();
    }
    a.ReqCDS()->Close();
    wait->Free();
  }};
  // acc_Key is put before the account columns: the row callback reads it as field 0 and has
  // PutAccount start at field 1. Another column in front would shift both. Accounts with equal
  // names are ordered by code.
  a.OpenReqSQL(q.Sql(QStringLiteral("acc_Key, ") + AccountSelectList()) + QStringLiteral(" order by ") +
                   (c.ByName ? QStringLiteral("acc_Name, acc_Code") : QStringLiteral("acc_Code")),
               q.Params);
  TOrvaCDS* accs = a.ReqCDS();
  BeginLineFill();
  lines->DisableControls();
  filling = true;
  TArtLineAppender appender(this, mi_AppendMultiAcc->Caption());
  appender.AppendRows(accs, wait, [&](TDataSet* row) {
    ForceFieldValue(lines->FieldByName(QStringLiteral("tr_Order")), appender.CurrentOrder());
    ForceFieldValue(lines->FieldByName(QStringLiteral("tr_AccKey")), row->Fields()[0]->Value());
    // The new lines start with both amounts at zero, so mi_DeleteZeroTranses would remove those
    // that are not filled in later.
    lines->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency());
    lines->FieldByName(QStringLiteral("tr_Cre"))->SetAsCurrency(Currency());
    if (TField* f = lines->FindField(QStringLiteral("tr_Desc")); f && !c.Desc.isEmpty())
      f->SetAsString(c.Desc);
    if (TField* f = lines->FindField(QStringLiteral("tr_OtherDesc")); f && !c.OtherDesc.isEmpty())
      f->SetAsString(c.OtherDesc);
    appender.PutAccount(row, 1);
  });
}
