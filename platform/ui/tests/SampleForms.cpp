/*
 * Builds an account dialog in code on a form the caller passes in, with Persian captions and
 * controls nested several levels deep. Every component is owned by the form, whatever its visual
 * parent, so freeing the form frees them all and FindComponent on the form reaches them by name.
 * Containers are made before their children, and components that others refer to exist before they
 * are linked. Tests look up some controls by name, so renaming one here breaks them.
 */
#include "SampleForms.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QImage>

namespace {

// Owner and parent are separate: the owner handles lifetime and lookup by name, the parent decides
// where the control sits, so the bounds are relative to the parent. Names go through Latin-1 and
// must stay plain ASCII.
template <class T>
T* Make(TForm* owner, TWinControl* parent, const char* name, int l, int t, int w, int h) {
  T* c = Create<T>(owner);
  c->SetName(QString::fromLatin1(name));
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

// Persian literals are UTF-8 bytes, so they need this conversion; read as Latin-1, each letter
// would become two wrong characters.
QString Fa(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void BuildSampleDialog(TForm* form) {
  form->SetName("SampleDlg");
  form->SetCaption(Fa("تعريف حساب"));
  form->SetBorderStyle(bsDialog);
  form->SetBounds(100, 80, 520, 420);
  form->SetPosition(poScreenCenter);
  form->Font()->SetName("DejaVu Sans");
  form->Font()->SetHeight(-13);

  // The four bands fill the height without gaps: 48 for this panel, 304 for the pages, 41 for the
  // buttons and 19 for the status bar, 412 in all.
  auto* top = Make<TPanel>(form, form, "pnl_Top", 0, 0, 514, 48);
  top->SetAlign(alTop);
  top->SetBevelOuter(bvNone);
  top->SetColor(clWhite);
  auto* title = Make<TLabel>(form, top, "lbl_Title", 300, 12, 200, 20);
  // Keeps the label 200 pixels wide. The screenshot test expects the text at the right edge and an
  // empty left part, which a label shrunk to its text would not have.
  title->SetAutoSize(false);
  title->SetCaption(Fa("مشخصات حساب جديد"));
  title->Font()->SetStyle(1u << fsBold);
  auto* icon = Make<TImage>(form, top, "img_Icon", 8, 8, 32, 32);
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(QColor(0, 128, 128));
  icon->Picture()->SetImage(img);
  // Scales the 4 by 4 picture up to the 32 by 32 control.
  icon->SetStretch(true);

  auto* bottom = Make<TPanel>(form, form, "pnl_Bottom", 0, 352, 514, 41);
  bottom->SetAlign(alBottom);
  auto* ok = Make<TBitBtn>(form, bottom, "btn_OK", 332, 8, 85, 25);
  ok->SetCaption(Fa("تصويب"));
  ok->SetKind(bkOK);
  // Tab order counts within one parent, so this 0 does not clash with the 0 of the code edit on
  // the first page.
  ok->SetTabOrder(0);
  auto* cancel = Make<TButton>(form, bottom, "btn_Cancel", 424, 8, 85, 25);
  cancel->SetCaption(Fa("لغو"));
  cancel->SetModalResult(mrCancel);
  cancel->SetCancel(true);
  cancel->SetAnchors(AnchorsOf({akRight, akBottom}));
  auto* help = Make<TSpeedButton>(form, bottom, "btn_Help", 8, 8, 25, 25);
  help->SetCaption("?");
  // A non-zero group makes the button stay down when clicked; allowing all up lets a second click
  // release it, although it is alone in its group.
  help->SetGroupIndex(1);
  help->SetAllowAllUp(true);
  auto* bar = Make<TProgressBar>(form, bottom, "prg_Work", 40, 12, 200, 16);
  bar->SetPosition(40);

  auto* status = Make<TStatusBar>(form, form, "sb_Status", 0, 393, 514, 19);
  status->Panels()->Add()->SetText(Fa("آماده"));
  status->Panels()->Items(0)->SetWidth(120);
  status->Panels()->Add()->SetText("1405/01/01");

  auto* pages = Make<TPageControl>(form, form, "pgc_Main", 0, 48, 514, 304);
  pages->SetAlign(alClient);
  // Tab sheets get their place from the page control rather than from a parent and bounds, so they
  // are created without Make.
  auto* ts1 = Create<TTabSheet>(form);
  ts1->SetName("ts_General");
  ts1->SetPageControl(pages);
  ts1->SetCaption(Fa("عمومي"));
  auto* ts2 = Create<TTabSheet>(form);
  ts2->SetName("ts_More");
  ts2->SetPageControl(pages);
  ts2->SetCaption(Fa("ساير"));
  pages->SetActivePage(ts1);

  auto* lblCode = Make<TLabel>(form, ts1, "lbl_Code", 420, 12, 80, 17);
  lblCode->SetAutoSize(false);
  lblCode->SetCaption(Fa("كد حساب:"));
  auto* edtCode = Make<TEdit>(form, ts1, "edt_Code", 290, 10, 121, 24);
  edtCode->SetAutoSize(false);
  edtCode->SetText("1101");
  edtCode->SetMaxLength(10);
  edtCode->SetTabOrder(0);
  lblCode->SetFocusControl(edtCode);
  auto* lblName = Make<TLabel>(form, ts1, "lbl_Name", 420, 44, 80, 17);
  lblName->SetAutoSize(false);
  lblName->SetCaption(Fa("نام حساب:"));
  auto* edtName = Make<TEdit>(form, ts1, "edt_Name", 290, 42, 121, 24);
  edtName->SetAutoSize(false);
  edtName->SetText(Fa("صندوق ريالي"));
  edtName->SetAnchors(AnchorsOf({akLeft, akTop, akRight}));
  edtName->SetTabOrder(1);
  auto* kind = Make<TComboBox>(form, ts1, "cb_Kind", 290, 74, 121, 24);
  kind->SetStyle(csDropDownList);
  kind->Items()->SetStrings({Fa("دارائي"), Fa("بدهي"), Fa("سرمايه")});
  // The index refers to the items, so it is set after they are filled.
  kind->SetItemIndex(0);
  kind->SetTabOrder(2);
  auto* active = Make<TCheckBox>(form, ts1, "chk_Active", 290, 106, 121, 20);
  active->SetCaption(Fa("فعال"));
  active->SetChecked(true);
  active->SetTabOrder(3);
  auto* grp = Make<TGroupBox>(form, ts1, "grp_Nature", 8, 130, 492, 130);
  grp->SetCaption(Fa(" ماهيت "));
  grp->SetTabOrder(4);
  auto* rg = Make<TRadioGroup>(form, grp, "rg_Nature", 250, 20, 230, 100);
  rg->SetCaption(Fa("مانده"));
  rg->Items()->SetStrings({Fa("بدهكار"), Fa("بستانكار"), Fa("هر دو")});
  rg->SetItemIndex(2);
  auto* r1 = Make<TRadioButton>(form, grp, "rb_Daily", 120, 24, 113, 17);
  r1->SetCaption(Fa("روزانه"));
  // Both radio buttons share the group box as parent, so checking one clears the other. The radio
  // group beside them keeps its own choice.
  r1->SetChecked(true);
  auto* r2 = Make<TRadioButton>(form, grp, "rb_Monthly", 120, 48, 113, 17);
  r2->SetCaption(Fa("ماهانه"));
  auto* bevel = Make<TBevel>(form, grp, "bvl_Line", 8, 80, 230, 2);
  bevel->SetShape(bsTopLine);
  auto* notes = Make<TMemo>(form, ts1, "mem_Notes", 8, 10, 270, 110);
  notes->Lines()->SetStrings({Fa("يادداشت حساب"), "Line 2"});
  notes->SetScrollBars(ssVertical);
  notes->SetTabOrder(5);

  auto* left = Make<TPanel>(form, ts2, "pnl_Tree", 0, 0, 180, 276);
  left->SetAlign(alRight);
  left->SetBevelOuter(bvLowered);
  auto* tree = Make<TTreeView>(form, left, "trv_Accounts", 1, 1, 178, 274);
  tree->SetAlign(alClient);
  tree->SetReadOnly(true);
  tree->SetIndent(20);
  auto* split = Make<TSplitter>(form, ts2, "spl_Tree", 177, 0, 3, 276);
  split->SetAlign(alRight);
  auto* scroll = Make<TScrollBox>(form, ts2, "scb_Detail", 0, 0, 326, 276);
  // Takes the space the right-aligned tree panel and splitter leave over.
  scroll->SetAlign(alClient);
  auto* list = Make<TListBox>(form, scroll, "lst_Groups", 8, 8, 150, 90);
  list->Items()->SetStrings({Fa("گروه يك"), Fa("گروه دو")});
  auto* clb = Make<TCheckListBox>(form, scroll, "clb_Options", 166, 8, 150, 90);
  clb->Items()->SetStrings({Fa("ارزي"), Fa("تعدادي")});
  auto* grid = Make<TStringGrid>(form, scroll, "sg_Values", 8, 106, 308, 100);
  grid->SetColCount(3);
  grid->SetRowCount(3);
  // Three columns of 90 make 270, which fits the grid's width of 308.
  grid->SetDefaultColWidth(90);
  auto* paint = Make<TPaintBox>(form, scroll, "pb_Chart", 8, 214, 308, 50);
  paint->SetColor(0xF0FBFF);  // clCream

  // The timer and the image list have no place on the form, so they skip Make and are named by
  // hand.
  auto* timer = Create<TTimer>(form);
  timer->SetName("tmr_Refresh");
  // Left off, so a test that shows the form gets no timer events.
  timer->SetEnabled(false);
  timer->SetInterval(5000);
  auto* images = Create<TImageList>(form);
  images->SetName("imgl_Tree");
  QPixmap px(16, 16);
  px.fill(Qt::red);
  images->Add(px);
  // Done last because the list is created after the tree.
  tree->SetImages(images);
}
