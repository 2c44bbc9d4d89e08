/*
 * Builds and drives the pages where a user sets up a grouped balance: code ranges, an ordered list
 * of grouping levels and two switches. A caller loads a parameters object into the controls,
 * Validate raises on bad input, and SaveToParams copies the controls back without checking them,
 * so Validate has to run first. The grouped page embeds the range page and forwards those three
 * calls to it. Its levels are held twice, as codes in groups_ and as captions in lb_Groups, and
 * edits change both in step so that one index fits both.
 */
#include "accounting/balances/ui/MLBalContentFrame.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalLevelDefDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TBaseLBalContentFrame, TFrame, nullptr, [](TClassBuilder<TBaseLBalContentFrame>&) {})
VIVUR_DEFINE_CLASS(TMLBalContentFrame, TFrame, nullptr, [](TClassBuilder<TMLBalContentFrame>& b) {
  b.Method("btn_UpClick", &TMLBalContentFrame::btn_UpClick);
  b.Method("bn_DownClick", &TMLBalContentFrame::bn_DownClick);
  b.Method("btn_DeleteClick", &TMLBalContentFrame::btn_DeleteClick);
  b.Method("btn_AddClick", &TMLBalContentFrame::btn_AddClick);
})

namespace {

// The caption of a code row: "حساب" or "تفصيلي n".
QString rowCaption(int row) { return row == 0 ? u("حساب") : u("تفصيلي %1").arg(row); }
QString rowName(int row) { return row == 0 ? QStringLiteral("Acc") : QStringLiteral("Det%1").arg(row); }

}  // namespace

TBaseLBalContentFrame::TBaseLBalContentFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 460, 250);
  const struct {
    const char* name;
    const char* caption;
    int left;
  } heads[] = {{"lbl_Range", "محدوده كد", 380}, {"lbl_From", "از", 280}, {"lbl_To", "تا", 170}, {"lbl_Pat", "با الگوي", 60}};
  for (const auto& h : heads)
    PlaceCaptioned<TLabel>(this, this, h.name, h.caption, h.left, 4, 70);
  // Row 0 is the account and rows 1 to 5 the details, so a detail number is also its index in the
  // three edit arrays. Row 3, for example, sits at top 118 and gets edt_Det3StCode,
  // edt_Det3EndCode and edt_Det3CodePat.
  for (int row = 0; row < 6; ++row) {
    const int top = 28 + row * 30;
    auto* label = PlaceControl<TLabel>(this, this, QStringLiteral("lbl_%1").arg(rowName(row)), 380, top + 3, 70, 20);
    label->SetCaption(rowCaption(row));
    const char* parts[] = {"StCode", "EndCode", "CodePat"};
    std::array<TZfdCodeEdit*, 6>* lists[] = {&StCodes, &EndCodes, &CodePats};
    for (int c = 0; c < 3; ++c) {
      auto* edit = PlaceControl<TZfdCodeEdit>(this, this, QStringLiteral("edt_%1%2").arg(rowName(row), QLatin1String(parts[c])),
                                              260 - c * 110, top, 105, 24);
      edit->SetAllowPattern(c == 2);
      edit->EllipsisBtn()->SetExists(true);
      edit->EllipsisBtn()->SetHint(row == 0 ? u("انتخاب حساب") : u("انتخاب تفصيلي"));
      // row and edit are captured by value because both are loop locals that are gone when the
      // button is clicked.
      edit->EllipsisBtn()->OnClick = [this, row, edit](TObject*) { CodeBtnClick(row, edit); };
      (*lists[c])[size_t(row)] = edit;
    }
  }
  cb_HideNoRems = PlaceControl<TCheckBox>(this, this, QStringLiteral("cb_HideNoRems"), 10, 212, 440, 22);
  cb_HideNoRems->SetCaption(u("موارد فاقد مانده بازنمايي نشوند"));
}

// The typed code goes in with the call, and the edit is changed only when the picker returns true;
// key is needed for the call and not used afterwards.
void TBaseLBalContentFrame::CodeBtnClick(int row, TZfdCodeEdit* edit) {
  QString code = edit->GetCode();
  int key = 0;
  if (row == 0 ? SelectAcc(0, -1, code, key) : SelectDet(0, -1, code, key))
    edit->SetCode(code);
}

void TBaseLBalContentFrame::LoadFromParams(const TBaseLBalArtParams& p) {
  cb_HideNoRems->SetChecked(p.HideNoRems);
  StCodes[0]->SetCode(p.AccStCode);
  EndCodes[0]->SetCode(p.AccEndCode);
  CodePats[0]->SetCode(p.AccCodePat);
  for (int n = 1; n <= 5; ++n) {
    StCodes[size_t(n)]->SetCode(p.GetDetStCode(n));
    EndCodes[size_t(n)]->SetCode(p.GetDetEndCode(n));
    CodePats[size_t(n)]->SetCode(p.GetDetCodePat(n));
  }
}

void TBaseLBalContentFrame::Validate() const {
  for (int row = 0; row < 6; ++row) {
    const QString st = StCodes[size_t(row)]->GetCode(), end = EndCodes[size_t(row)]->GetCode();
    // An empty bound leaves that side open and is not compared. The order is that of the texts,
    // not of numbers: 12 to 2 passes because '1' sorts before '2', while 9 to 10 is refused.
    if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
      throw Exception(u(SMLBalBadCodeRange).arg(rowCaption(row)));
  }
}

void TBaseLBalContentFrame::SaveToParams(TBaseLBalArtParams& p) const {
  p.HideNoRems = cb_HideNoRems->Checked();
  p.AccStCode = StCodes[0]->GetCode();
  p.AccEndCode = EndCodes[0]->GetCode();
  p.AccCodePat = CodePats[0]->GetCode();
  for (int n = 1; n <= 5; ++n) {
    p.SetDetStCode(n, StCodes[size_t(n)]->GetCode());
    p.SetDetEndCode(n, EndCodes[size_t(n)]->GetCode());
    p.SetDetCodePat(n, CodePats[size_t(n)]->GetCode());
  }
}

// ---- TMLBalContentFrame ----

TMLBalContentFrame::TMLBalContentFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 470, 470);
  PlaceCaptioned<TLabel>(this, this, "lbl_Groups", " نحوه گروهبندي", 8, 4, 300);
  lb_Groups = PlaceControl<TListBox>(this, this, "lb_Groups", 40, 26, 420, 150);
  const struct {
    TButton** field;
    const char* name;
    const char* hint;
    const char16_t* caption;
    void (TMLBalContentFrame::*click)(TObject*);
  } buttons[] = {{&btn_Up, "btn_Up", "انتقال گروه به بالا", u"\u25B2", &TMLBalContentFrame::btn_UpClick},
                 {&bn_Down, "bn_Down", "انتقال گروه به پايين", u"\u25BC", &TMLBalContentFrame::bn_DownClick},
                 {&btn_Delete, "btn_Delete", "حذف گروه از فهرست", u"-", &TMLBalContentFrame::btn_DeleteClick},
                 {&btn_Add, "btn_Add", "افزودن گروه به فهرست", u"+", &TMLBalContentFrame::btn_AddClick}};
  int top = 26;
  for (const auto& b : buttons) {
    auto* btn = PlaceControl<TButton>(this, this, b.name, 8, top, 26, 26);
    btn->SetHint(u(b.hint));
    btn->SetShowHint(true);
    btn->SetCaption(QString::fromUtf16(b.caption));
    // click is copied into the lambda since the buttons table it comes from is a local of this
    // constructor; a reference to b would dangle at the first click.
    btn->OnClick = [this, click = b.click](TObject* s) { (this->*click)(s); };
    *b.field = btn;
    top += 30;
  }
  cb_AddNamePathTitle = PlaceControl<TCheckBox>(this, this, QStringLiteral("cb_AddNamePathTitle"), 10, 182, 450, 22);
  cb_AddNamePathTitle->SetCaption(u("اسامي سطوح قبل به عنوان سرگروه بازنمايي شوند"));
  BaseLBalContentFrame = PlaceControl<TBaseLBalContentFrame>(this, this, "BaseLBalContentFrame", 0, 210, 460, 250);
}

// Appends the code and its caption together; changing one list without the other would make later
// moves and deletions hit the wrong level.
void TMLBalContentFrame::AddGroup(int code) {
  groups_.append(code);
  lb_Groups->Items()->Add(TMLBalArtParams::MLBalColKindCaption(code));
}

void TMLBalContentFrame::Validate() const {
  if (groups_.isEmpty())
    throw Exception(u(SMLBalNoGroups));
  // Exactly MLBalMaxGroups levels still pass. The limit is checked here and not in AddGroup, so
  // the list may hold more while it is being edited.
  if (groups_.size() > MLBalMaxGroups)
    throw Exception(u(SMLBalTooManyGroups));
  BaseLBalContentFrame->Validate();
}

void TMLBalContentFrame::SaveToParams(TMLBalArtParams& p) const {
  p.Groups = groups_;
  p.AddNamePathTitle = cb_AddNamePathTitle->Checked();
  BaseLBalContentFrame->SaveToParams(p);
}

void TMLBalContentFrame::LoadFromParams(const TMLBalArtParams& p) {
  groups_.clear();
  lb_Groups->Items()->Clear();
  for (int code : p.Groups)
    AddGroup(code);
  cb_AddNamePathTitle->SetChecked(p.AddNamePathTitle);
  BaseLBalContentFrame->LoadFromParams(p);
}

void TMLBalContentFrame::move(int by) {
  const int i = lb_Groups->ItemIndex(), j = i + by;
  // With no selection ItemIndex is -1, and moving down would give j = 0, so i needs its own test.
  // Moving the first row up or the last one down leaves the list unchanged.
  if (i < 0 || j < 0 || j >= groups_.size())
    return;
  groups_.swapItemsAt(i, j);
  const QString moved = lb_Groups->Items()->Strings(i);
  lb_Groups->Items()->SetString(i, lb_Groups->Items()->Strings(j));
  lb_Groups->Items()->SetString(j, moved);
  // The selection follows the moved row, so repeated clicks carry the same level further.
  lb_Groups->SetItemIndex(j);
}

void TMLBalContentFrame::btn_UpClick(TObject*) { move(-1); }
void TMLBalContentFrame::bn_DownClick(TObject*) { move(1); }

void TMLBalContentFrame::btn_DeleteClick(TObject*) {
  const int i = lb_Groups->ItemIndex();
  if (i < 0 || i >= groups_.size())
    return;
  groups_.removeAt(i);
  lb_Groups->Items()->Delete(i);
  // The row that slid into the gap is selected, or the new last row if the end was removed:
  // deleting index 2 of three leaves size 2, so index 1 is selected.
  if (!groups_.isEmpty())
    lb_Groups->SetItemIndex(i < groups_.size() ? i : int(groups_.size()) - 1);
}

void TMLBalContentFrame::btn_AddClick(TObject*) {
  int code = 0;
  if (!TMLBalLevelDefDlg::Execute(code))
    return;
  AddGroup(code);
  lb_Groups->SetItemIndex(int(groups_.size()) - 1);
}
