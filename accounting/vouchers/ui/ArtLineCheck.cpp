/*
 * Walks the lines of the shown voucher and asks about each problem as soon as it is found. The
 * click handler turns the ticked menu items into a bit mask, reads a line's columns into plain
 * facts, adds the server's answer about the details and hands both to a function that touches
 * neither dataset nor window, so the rules can be changed apart from the walk. A guard object owns
 * the wait window and the disabled state of the lines' controls for the whole walk. The walk can
 * end early through an abort, so cleanup has to stay in that guard's destructor.
 */
#include "accounting/vouchers/ui/ArtLineCheck.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

// The account (index 0) or a detail level as the messages name it.
QString holderName(size_t index) { return index == 0 ? u(SArtCheckAccName) : FormatV(u(SArtCheckDetName), int(index)); }

// The currency or unit rules: an amount needs a holder that accepts it and
// a kind given on the line; the holders that require their default kind
// must agree among themselves and with the line.
void checkKind(bool hasAmount, int lineKind, const std::array<int, 6>& states, const std::array<int, 6>& defaults,
               const char* noneAccept, const char* noKind, const char* holdersDiffer, const char* lineDiffers,
               QStringList& out) {
  // Without an amount none of the rules apply, even if the line carries a kind.
  if (!hasAmount)
    return;
  // No return here: the missing kind below is still added for the same line. With all states 0 the
  // loop finds no required kind, so the two messages about differing kinds cannot follow.
  if (std::all_of(states.begin(), states.end(), [](int s) { return s == 0; }))
    out << u(noneAccept);
  if (lineKind == 0)
    out << u(noKind);
  // The first holder with state 1 and a non-zero default sets the kind that the later ones and the
  // line are measured against. For example, states {1,0,1,0,0,0} with defaults {2,0,3,0,0,0} and
  // line kind 3 give required 2 and first 0. Detail 2 is then reported as differing from the
  // account, and the line as differing from the account too.
  int required = 0;
  size_t first = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i] != 1)
      continue;
    if (required == 0) {
      required = defaults[i];
      first = i;
    } else if (defaults[i] != required) {
      out << FormatV(u(holdersDiffer), holderName(first), holderName(i));
    }
  }
  if (required != 0 && lineKind != required)
    out << FormatV(u(lineDiffers), holderName(first));
}

// Values of TransCtrl; any other value restricts neither side.
constexpr int kDebitOnly = 3, kCreditOnly = 4;

// The fields of the lines that the check reads, looked up once.
class TLineFields {
 public:
  explicit TLineFields(TDataSet* lines) : lines_(lines) {
    deb_ = find("tr_Deb");
    cre_ = find("tr_Cre");
    currAmount_ = find("tr_CurrAmount");
    curr_ = find("tr_Curr");
    unitAmount_ = find("tr_UnitAmount");
    unit_ = find("tr_Unit");
    // Index 0 reads the tr_Acc columns and 1 to 5 the tr_Det columns, so i = 2 looks up
    // tr_Det2CurrState and its siblings. This gives the index layout that TArtLineFacts expects.
    for (int i = 0; i < 6; ++i) {
      const QString prefix = i == 0 ? QStringLiteral("tr_Acc") : QStringLiteral("tr_Det%1").arg(i);
      holders_[size_t(i)] = {find(prefix + QLatin1String("CurrState")), find(prefix + QLatin1String("DefaultCurr")),
                             find(prefix + QLatin1String("UnitState")), find(prefix + QLatin1String("DefaultUnit")),
                             find(prefix + QLatin1String("TransCtrl")), find(prefix + QLatin1String("IsBlocked"))};
    }
  }
  // Reads the dataset's current line, so it must be called again after each move. DetErrors stays
  // all zero here; the caller fills it from the server.
  TArtLineFacts Read() const {
    TArtLineFacts f;
    f.Debit = nonZero(deb_);
    f.Credit = nonZero(cre_);
    f.HasCurrAmount = nonZero(currAmount_);
    f.HasUnitAmount = nonZero(unitAmount_);
    f.Curr = number(curr_);
    f.Unit = number(unit_);
    for (size_t i = 0; i < holders_.size(); ++i) {
      const THolder& h = holders_[i];
      f.CurrState[i] = number(h.CurrState);
      f.DefaultCurr[i] = number(h.DefaultCurr);
      f.UnitState[i] = number(h.UnitState);
      f.DefaultUnit[i] = number(h.DefaultUnit);
      f.TransCtrl[i] = number(h.TransCtrl);
      f.Blocked[i] = h.IsBlocked && !h.IsBlocked->IsNull() && h.IsBlocked->AsBoolean();
    }
    return f;
  }

 private:
  struct THolder {
    TField *CurrState, *DefaultCurr, *UnitState, *DefaultUnit, *TransCtrl, *IsBlocked;
  };
  TField* find(const QString& name) const { return lines_->FindField(name); }
  TField* find(const char* name) const { return find(QString::fromLatin1(name)); }
  // The lookups may leave a null pointer for a column the lines do not have. Such a column and a
  // null value both count as no amount here and as 0 in number().
  static bool nonZero(TField* f) { return f && !f->IsNull() && f->AsCurrency() != Currency(); }
  static int number(TField* f) { return f && !f->IsNull() ? f->AsInteger() : 0; }

  TDataSet* lines_;
  TField *deb_, *cre_, *currAmount_, *curr_, *unitAmount_, *unit_;
  std::array<THolder, 6> holders_{};
};

// The wait window of the check; hidden while a problem is asked about.
struct TCheckWait {
  TWaitForm* form;
  TDataSet* lines;
  // Remembers whether this object holds a disable, so that each DisableControls gets exactly one
  // EnableControls. When report() aborts, the controls are already enabled and the destructor must
  // not enable them a second time.
  bool controlsOff = false;
  explicit TCheckWait(TDataSet* l) : form(ShowStoppableProgressForm(nullptr)), lines(l) {
    form->lbl_Mes1->SetCaption(u(SArtCheckWait));
    disable();
  }
  ~TCheckWait() {
    form->Free();
    enable();
  }
  TCheckWait(const TCheckWait&) = delete;
  TCheckWait& operator=(const TCheckWait&) = delete;
  void disable() {
    if (!controlsOff)
      lines->DisableControls();
    controlsOff = true;
  }
  void enable() {
    if (controlsOff)
      lines->EnableControls();
    controlsOff = false;
  }
  // The grid shows the line while the user decides; No ends the check.
  void report(const QString& problem) {
    // The window is hidden and the controls enabled before the question, so that the grid can move
    // to the line in question. On No, Abort leaves by exception with the window still hidden; the
    // destructor frees it. Only Yes restores both for the rest of the walk.
    form->Hide();
    enable();
    if (ShowMessageDlg(problem + u(SArtCheckGoOn), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    form->Show();
    disable();
  }
};

// The kind items of the editor's menu in the order of TArtCheckKind.
std::array<TMenuItem*, ArtCheckKindCount> kindItems(TUpdateArtFrame* f) {
  // The position in this array becomes the bit number in btn_CheckArtClick, so a new kind must
  // take the same place here and in the enum.
  return {f->mi_CA_AccDets, f->mi_CA_MissedDets, f->mi_CA_Curr,        f->mi_CA_Unit,
          f->mi_CA_AccCtrl, f->mi_CA_DetCtrl,    f->mi_CA_BlockedAccs, f->mi_CA_BlockedDets};
}

}  // namespace

QStringList ArtLineProblems(const TArtLineFacts& line, unsigned kinds) {
  QStringList out;
  // DetErrors has no entry for the account, so level 1 is at index 0. TransCtrl and Blocked below
  // keep the account at index 0 and are indexed by the level itself.
  for (int level = 1; level <= 5; ++level) {
    const int e = line.DetErrors[size_t(level - 1)];
    if (e == 1 && (kinds & ackAccDets))
      out << FormatV(u(SArtCheckDetMismatch), level);
    else if (e == 2 && (kinds & ackMissedDets))
      out << FormatV(u(SArtCheckDetMissing), level);
  }
  if (kinds & ackCurr)
    checkKind(line.HasCurrAmount, line.Curr, line.CurrState, line.DefaultCurr, SArtCheckNoCurrs, SArtCheckNoCurr,
              SArtCheckCurrsDiffer, SArtCheckCurrOfLine, out);
  if (kinds & ackUnit)
    checkKind(line.HasUnitAmount, line.Unit, line.UnitState, line.DefaultUnit, SArtCheckNoUnits, SArtCheckNoUnit,
              SArtCheckUnitsDiffer, SArtCheckUnitOfLine, out);
  // The problem is an amount on the side the account does not allow: control 3 with a credit
  // amount, or 4 with a debit amount.
  if (kinds & ackAccCtrl) {
    if (line.TransCtrl[0] == kDebitOnly && line.Credit)
      out << u(SArtAccDebOnly);
    else if (line.TransCtrl[0] == kCreditOnly && line.Debit)
      out << u(SArtAccCreOnly);
  }
  if (kinds & ackDetCtrl) {
    // Two passes keep the debit-only messages of all levels ahead of the credit-only ones. A line
    // with an amount on one side only can get messages from just one of the passes.
    for (int level = 1; level <= 5; ++level)
      if (line.Credit && line.TransCtrl[size_t(level)] == kDebitOnly)
        out << FormatV(u(SArtDetDebOnly), level);
    for (int level = 1; level <= 5; ++level)
      if (line.Debit && line.TransCtrl[size_t(level)] == kCreditOnly)
        out << FormatV(u(SArtDetCreOnly), level);
  }
  if ((kinds & ackBlockedAccs) && line.Blocked[0])
    out << u(SArtCheckAccBlocked);
  if (kinds & ackBlockedDets)
    for (int level = 1; level <= 5; ++level)
      if (line.Blocked[size_t(level)])
        out << FormatV(u(SArtCheckDetBlocked), level);
  return out;
}

// ---- the editor's hook ----

void TUpdateArtFrame::createCheckArtTools() {
  // The amounts and kinds the check reads come with the lines.
  if (!DesignInstance)
    if (TDataSetDef* def = LinesDef())
      for (const char* name : {"tr_Deb", "tr_Cre", "tr_CurrAmount", "tr_Curr", "tr_UnitAmount", "tr_Unit"})
        def->UseFieldByName(QString::fromLatin1(name), true);
  CheckArtMenu = Create<TPopupMenu>(this);
  CheckArtMenu->SetName(QStringLiteral("CheckArtMenu"));
  // Adds items in the order of the calls, which is therefore the order of the menu. A caption of
  // "-" makes a separator.
  auto item = [this](const char* name, const QString& caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(caption);
    mi->OnClick = std::move(click);
    CheckArtMenu->Items()->Add(mi);
    return mi;
  };
  mi_DoCheck = item("mi_DoCheck", u("بررسي درستي سطرهاي سند") + QStringLiteral(" (Shift+F9)"),
                    [this](TObject* s) { btn_CheckArtClick(s); });
  item("mi_CA_Line1", QStringLiteral("-"), nullptr);
  static const char* const kKinds[ArtCheckKindCount][2] = {
      {"mi_CA_AccDets", "مطابقت تفصيليها با تعريف حساب"},
      {"mi_CA_MissedDets", "تفصيليهاي الزامي درج نشده"},
      {"mi_CA_Curr", "مبلغ ارز و نوع ارز"},
      {"mi_CA_Unit", "مقدار يا تعداد و واحد آن"},
      {"mi_CA_AccCtrl", "كنترل گردش حساب"},
      {"mi_CA_DetCtrl", "كنترل گردش تفصيليها"},
      {"mi_CA_BlockedAccs", "حسابهاي مسدود"},
      {"mi_CA_BlockedDets", "تفصيليهاي مسدود"},
  };
  // Addresses of the members, so that the loop can store each new item in its own field. The order
  // must match kKinds, or a caption would switch a different check.
  TMenuItem** kinds[ArtCheckKindCount] = {&mi_CA_AccDets, &mi_CA_MissedDets, &mi_CA_Curr,        &mi_CA_Unit,
                                          &mi_CA_AccCtrl, &mi_CA_DetCtrl,    &mi_CA_BlockedAccs, &mi_CA_BlockedDets};
  for (int i = 0; i < ArtCheckKindCount; ++i) {
    TMenuItem* mi = item(kKinds[i][0], u(kKinds[i][1]), nullptr);
    // AutoCheck lets a click toggle the tick, so these items need no handler. All kinds start
    // ticked.
    mi->SetAutoCheck(true);
    mi->SetChecked(true);
    *kinds[i] = mi;
  }
  item("mi_CA_Line2", QStringLiteral("-"), nullptr);
  mi_CA_CheckAll = item("mi_CA_CheckAll", u("علامتگذاري همه"), [this](TObject* s) { mi_CA_CheckAllClick(s); });
  mi_CA_ClearAll = item("mi_CA_ClearAll", u("حذف همه علامتها"), [this](TObject* s) { mi_CA_CheckAllClick(s); });
  // Without the detail toolbar the menu still exists and only the button is left out.
  if (tb_Detail) {
    btn_CheckArt = addButton(tb_Detail, "btn_CheckArt", u("بررسي درستي سطرهاي سند") + QStringLiteral(" (Shift+F9)"));
    btn_CheckArt->SetStyle(tbsDropDown);
    btn_CheckArt->SetDropdownMenu(CheckArtMenu);
    btn_CheckArt->OnClick = [this](TObject* s) { btn_CheckArtClick(s); };
  }
}

void TUpdateArtFrame::mi_CA_CheckAllClick(TObject* Sender) {
  // Both menu items share this handler; any sender other than mi_CA_CheckAll clears the ticks.
  const bool tick = Sender == mi_CA_CheckAll;
  for (TMenuItem* mi : kindItems(this))
    mi->SetChecked(tick);
}

void TUpdateArtFrame::btn_CheckArtClick(TObject*) {
  unsigned kinds = 0;
  const auto items = kindItems(this);
  // Item i sets bit i: with only the third and fourth items ticked the mask is 4 + 8 = 12, which
  // is ackCurr | ackUnit.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->Checked())
      kinds |= 1u << i;
  if (kinds == 0)
    throw Exception(u(SArtCheckNoKind));
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return;
  const TLineFields fields(lines);
  const bool empty = lines->IsEmpty();
  // The place to return to after a full walk. An empty voucher has no line to mark, so the
  // bookmark is neither taken nor used.
  const TBookmark start = empty ? TBookmark() : lines->GetBookmark();
  TBookmark lastProblem;
  bool found = false;
  {
    // The inner block ends the guard's life before the closing message: the window is gone and the
    // controls are enabled again by then. The return to the start line happens while they are
    // still disabled, so the grid does not follow the walk.
    TCheckWait wait(lines);
    const int total = lines->RecordCount();
    int done = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TArtLineFacts facts = fields.Read();
      // The server is asked once per line, and only when one of the two kinds that use its answer
      // is ticked. Otherwise DetErrors stays zero and yields no message.
      if (kinds & (ackAccDets | ackMissedDets)) {
        int acc = 0;
        std::array<int, 5> dets{};
        TArtMD_DD_DM::ReadTransAccDets(lines, acc, dets);
        RequireVoucherApp().CheckTransDets(acc, dets, facts.DetErrors);
      }
      for (const QString& problem : ArtLineProblems(facts, kinds)) {
        found = true;
        // Taken before the question, while the dataset stands on the faulty line. Answering No
        // aborts inside report(), which skips the return to the start and leaves the user on this
        // line.
        lastProblem = lines->GetBookmark();
        wait.report(problem);
      }
      // Lets the wait window handle a click on its stop button; without it the walk would not
      // notice the request.
      ProcessMessages();
      if (wait.form->Cancelled()) {
        // A stop leaves the grid on the line of the last problem.
        if (found)
          lines->GotoBookmark(lastProblem);
        Abort();
      }
      wait.form->SetProgress(total, ++done);
    }
    if (!empty)
      lines->GotoBookmark(start);
  }
  // Shown only when no line had a problem, which includes an empty voucher. After a walk with
  // problems the user has already answered each one.
  if (!found)
    ShowMessageDlg(u(SArtCheckDone), mtInformation, MsgBtn(mbOK));
}
