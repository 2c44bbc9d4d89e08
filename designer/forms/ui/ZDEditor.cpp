/*
 * Runs a window for drawing tables, boxes and lines on a TZfdDrawBox and for editing the selected
 * shape's style and measurements. BuildWindow creates the controls, img_Shape among them, so
 * AfterConstruction runs it before attaching the designer and the selection callback. Mouse events
 * of the drawing and of its grab handles meet in the img_Shape handlers, where flags set on the
 * press decide what a move and a release do. A changed selection refills the controls through
 * UpdateControls, and Updating keeps that refill from being written back to the element. Files
 * hold the drawing as DFM text inside XML.
 */
#include "designer/forms/ui/ZDEditor.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdTypes.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/XMLUtils.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdFormatDef.h"
#include "ui/framework/DialogBuild.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

constexpr int crCross = -3, zeCrDrag = -12;
// The four codes are consecutive, and FormKeyDown relies on it when it tests for an arrow key with
// a single range check.
constexpr quint16 VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40;
// The rubber band's rectangle while none is drawn.
const QRect NoRubber(QPoint(-10000, -10000), QSize(0, 0));
// A drawing file is read with these limits.
constexpr TDOMLimits DrawingFileLimits{16 * 1024 * 1024, 64};

// The hourglass while a file is read or written, the cursor before it
// back afterwards.
class THourglass {
 public:
  // old_ has its initialiser at the member and is therefore read before this body runs; it holds
  // the cursor from before the hourglass. The destructor restores it when an exception leaves the
  // scope, too.
  THourglass() { Screen::SetCursor(crHourGlass); }
  ~THourglass() { Screen::SetCursor(old_); }
  // A copy would put the old cursor back a second time, at the end of its own life, so copying is
  // ruled out.
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;

 private:
  int old_ = Screen::Cursor();
};

// Sends the drawing box's mouse-leave to the editor.
class TLeaveFilter : public QObject {
 public:
  explicit TLeaveFilter(TZDEditor* editor) : editor_(editor) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Leave)
      editor_->img_ShapeMouseLeave(editor_->img_Shape);
    return QObject::eventFilter(o, e);
  }

 private:
  TZDEditor* editor_;
};

// A small picture of what a tool draws.
QIcon ToolIcon(int tool) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::black, 2));
  switch (tool) {
    case 0: p.drawLine(3, 2, 3, 13), p.drawLine(3, 2, 11, 10); break;           // arrow
    case 1: p.drawRect(2, 2, 11, 11), p.drawLine(2, 7, 13, 7); break;           // table
    case 2: p.drawRect(2, 3, 11, 9); break;                                     // box
    case 3: p.drawLine(3, 1, 3, 14); break;                                     // left line
    case 4: p.drawLine(12, 1, 12, 14); break;                                   // right line
    case 5: p.drawLine(1, 3, 14, 3); break;                                     // top line
    case 6: p.drawLine(1, 12, 14, 12); break;                                   // bottom line
    default: p.fillRect(3, 3, 10, 10, Qt::darkGray), p.drawRect(2, 2, 11, 11);  // fill
  }
  return QIcon(pm);
}

// The current value of a millimetre field's axis as the element holds it.
struct TAxis {
  int lo, hi;  // pixels
  double LoMM() const { return TZDEditor::PixelsToMM(lo); }
  double HiMM() const { return TZDEditor::PixelsToMM(hi); }
};

// part is 0 for the low edge, 1 for the middle and anything else for the high edge. The pixel
// version drops the half: 10 and 15 give 12, while the millimetre version gives 12.5.
int AnchorPoint(int lo, int hi, int part) { return part == 0 ? lo : part == 1 ? (lo + hi) / 2 : hi; }
double AnchorPointMM(double lo, double hi, int part) { return part == 0 ? lo : part == 1 ? (lo + hi) / 2 : hi; }

// The axis moved so that its anchor point is at `value`, the size kept.
void MoveAxisTo(int& lo, int& hi, int part, int value) {
  const int size = hi - lo;
  const int newLo = part == 0 ? value : part == 1 ? value - size / 2 : value - size;
  hi += newLo - lo;
  lo = newLo;
}

// The axis given a new size, its anchor point kept.
void SizeAxis(int& lo, int& hi, int part, int size) {
  if (part == 0) {
    hi = lo + size;
  } else if (part == 1) {
    lo = int(std::nearbyint((lo + hi - size) / 2.0));
    hi = lo + size;
  } else {
    lo = hi - size;
  }
}

// Works out the ends in millimetres and rounds each moved end to a pixel on its own. With the
// middle as anchor both ends are rounded, so the resulting size can differ by a pixel from the
// size converted alone.
void SizeAxisMM(int& lo, int& hi, int part, double size) {
  const double loMM = TZDEditor::PixelsToMM(lo), hiMM = TZDEditor::PixelsToMM(hi);
  if (part == 0) {
    hi = TZDEditor::MMToPixels(loMM + size);
  } else if (part == 1) {
    const double mid = (loMM + hiMM) / 2;
    lo = TZDEditor::MMToPixels(mid - size / 2);
    hi = TZDEditor::MMToPixels(mid + size / 2);
  } else {
    lo = TZDEditor::MMToPixels(hiMM - size);
  }
}

// A read drawing is held inside the area before and after rescaling, so
// that no product of the scaling can overflow.
void HoldToArea(TZfdDrawBox* box) {
  box->SetBounds(box->Left(), box->Top(), std::clamp(box->Width(), 1, ZDMaxAreaSize),
                 std::clamp(box->Height(), 1, ZDMaxAreaSize));
  TZDElements* els = box->DrawElements();
  for (int i = 0; i < els->Count(); ++i) {
    TBaseZDElement* e = els->Items(i);
    for (int* v : {&e->Left, &e->Top, &e->Right, &e->Bottom})
      *v = std::clamp(*v, 0, ZDMaxAreaSize);
    for (int* d : {&e->LeftDelta, &e->TopDelta, &e->RightDelta, &e->BottomDelta})
      *d = std::clamp(*d, -ZDMaxAreaSize, ZDMaxAreaSize);
    e->PenWidth = std::clamp(e->PenWidth, 1, ZDMaxAreaSize);
  }
}

}  // namespace

VIVUR_DEFINE_CLASS(TZDEditor, TForm, nullptr, [](auto&) {})

TZDEditor::TZDEditor(TComponent* owner) : TForm(owner) {}

TZDEditor::~TZDEditor() = default;

void TZDEditor::BeforeDestruction() {
  // Before the drawing goes with the window's components: it forgets the
  // editor, and its own handles, which stand on this window, leave it.
  if (img_Shape && !HasState(csDestroying)) {
    img_Shape->SetDesigner(nullptr);
    Elements()->OnSelectionChanged = nullptr;
    if (leaveFilter_)
      img_Shape->removeEventFilter(leaveFilter_.get());
    // A Qt parent deletes its children. The grab handles belong to the drawing, so they are taken
    // off this window first; otherwise they could be deleted twice.
    for (int kind = 0; kind < 8; ++kind)
      if (TZDGrabHandle* h = Elements()->GrabHandle(kind))
        h->setParent(nullptr);
  }
  TForm::BeforeDestruction();
}

// Valid only once BuildWindow has created img_Shape; there is no check for null here.
TZDElements* TZDEditor::Elements() const { return img_Shape->DrawElements(); }

void TZDEditor::AfterConstruction() {
  TForm::AfterConstruction();
  // Has to come first: the lines below reach through img_Shape, which is null until the window is
  // built.
  BuildWindow();
  RubberRect = NoRubber;
  img_Shape->SetDesigner(this);
  Elements()->OnSelectionChanged = [this] { UpdateControls(); };
  for (int i = 0; i < 3; ++i) {
    // Kind 2 is the handle on the right edge, 3 the one on the bottom edge and 6 the corner.
    // PlaceHandles lists its points in the same order, and img_ShapeMouseMove tests for the same
    // numbers.
    static const int positions[3] = {2, 3, 6};
    areaHandles_[size_t(i)] = std::make_unique<TZDGrabHandle>(positions[i], this, true);
    areaHandles_[size_t(i)]->setParent(GetParentHandle());
    areaHandles_[size_t(i)]->hide();
  }
  img_Shape->SetCursor(crCross);
  leaveFilter_ = std::make_unique<TLeaveFilter>(this);
  img_Shape->installEventFilter(leaveFilter_.get());
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
  // Lets the form see keys before the focused control does, so the arrow combinations in
  // FormKeyDown work wherever the focus is.
  SetKeyPreview(true);
  OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

void TZDEditor::BuildWindow() {
  SetBiDiMode(bdRightToLeft);
  SetPosition(poScreenCenter);
  SetClientWidth(640);
  SetClientHeight(560);
  SetCaption(u8(SZDEditorCaption));
  SetShowHint(true);

  // The tool bar is filled from right to left: each button is 26 wide and moves x down by 28, so
  // btn_Arrow sits at 604 and btn_DrawTable at 576. The order of the calls is therefore the order
  // on the screen.
  int x = 604;
  const auto toolButton = [&](TSpeedButton*& b, const char* name, const char* hint, int group, int icon) {
    b = MakeControl<TSpeedButton>(this, this, l1(name));
    b->SetBounds(x, 4, 26, 26);
    b->SetHint(u8(hint));
    b->SetGroupIndex(group);
    if (icon >= 0)
      b->setIcon(ToolIcon(icon));
    x -= 28;
  };
  // The eight tools share group 1, so pressing one releases the others. ToolShape and the mouse
  // handlers read the current tool straight from these Down states; no separate field holds it.
  toolButton(btn_Arrow, "btn_Arrow", "انتخاب (و جابجایی) شکلها", 1, 0);
  toolButton(btn_DrawTable, "btn_DrawTable", "رسم شکل (تشخیص نوع شکل از حرکت ماوس)", 1, 1);
  toolButton(btn_Box, "btn_Box", "رسم مستطیل", 1, 2);
  toolButton(btn_LeftLine, "btn_LeftLine", "رسم خط عمودی (چپ)", 1, 3);
  toolButton(btn_RightLine, "btn_RightLine", "رسم خط عمودی (راست)", 1, 4);
  toolButton(btn_TopLine, "btn_TopLine", "رسم خط افقی (بالا)", 1, 5);
  toolButton(btn_BottomLine, "btn_BottomLine", "رسم خط افقی (پایین)", 1, 6);
  toolButton(btn_CalcFill, "btn_CalcFill", "رنگآمیزی ناحیه", 1, 7);
  btn_DrawTable->SetDown(true);
  for (TSpeedButton* b :
       {btn_Arrow, btn_DrawTable, btn_Box, btn_LeftLine, btn_RightLine, btn_TopLine, btn_BottomLine, btn_CalcFill})
    b->OnClick = [this](TObject* s) { btn_ShapeClick(s); };
  x -= 8;
  const auto command = [&](TSpeedButton*& b, const char* name, const char* hint, QStyle::StandardPixmap pixmap,
                           void (TZDEditor::*handler)(TObject*)) {
    // Group 0 makes a plain push button that does not release the current tool, and icon -1 skips
    // ToolIcon because a standard picture is set next.
    toolButton(b, name, hint, 0, -1);
    b->setIcon(QApplication::style()->standardIcon(pixmap));
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  };
  command(btn_Cut, "btn_Cut", "حذف شکل(های) انتخاب شده و انتقال به Clipboard", QStyle::SP_DialogDiscardButton,
          &TZDEditor::btn_CutClick);
  command(btn_Copy, "btn_Copy", "کپی شکل(های) انتخاب شده به Clipboard", QStyle::SP_FileDialogContentsView,
          &TZDEditor::btn_CopyClick);
  command(btn_Paste, "btn_Paste", "الصاق شکل(ها) از Clipboard", QStyle::SP_DialogApplyButton,
          &TZDEditor::btn_PasteClick);
  command(btn_Delete, "btn_Delete", "حذف شکل(های) انتخاب شده", QStyle::SP_TrashIcon, &TZDEditor::btn_DeleteClick);
  command(btn_SendToBack, "btn_SendToBack", "انتقال شکل(های) انتخاب شده به زیر سایرین", QStyle::SP_ArrowDown,
          &TZDEditor::btn_SendToBackClick);
  command(btn_BringToFront, "btn_BringToFront", "انتقال شکل(های) انتخاب شده به روی سایرین", QStyle::SP_ArrowUp,
          &TZDEditor::btn_BringToFrontClick);
  command(btn_New, "btn_New", "آغاز رسم جدول جدید", QStyle::SP_FileIcon, &TZDEditor::btn_NewClick);
  command(btn_Open, "btn_Open", "فراخوانی جدول از یک فایل صادره XML", QStyle::SP_DialogOpenButton,
          &TZDEditor::btn_OpenClick);
  command(btn_Save, "btn_Save", "ذخیره جدول در یک فایل صادره XML", QStyle::SP_DialogSaveButton,
          &TZDEditor::btn_SaveClick);

  sb_Image = MakeControl<TScrollBox>(this, this, l1("sb_Image"));
  sb_Image->SetBounds(8, 36, 624, 300);
  // The window runs right to left, but the drawing's coordinates count from the left, so the
  // scroll box around it is set back to left to right.
  sb_Image->SetBiDiMode(bdLeftToRight);
  img_Shape = MakeControl<TZfdDrawBox>(this, sb_Image, l1("img_Shape"));
  img_Shape->SetBounds(1, 1, 400, 250);
  img_Shape->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int mx, int my) {
    img_ShapeMouseDown(s, b, sh, mx, my);
  };
  img_Shape->OnMouseMove = [this](TObject* s, TShiftState sh, int mx, int my) { img_ShapeMouseMove(s, sh, mx, my); };
  img_Shape->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int mx, int my) {
    img_ShapeMouseUp(s, b, sh, mx, my);
  };

  pc_Edit = MakeControl<TPageControl>(this, this, l1("pc_Edit"));
  pc_Edit->SetBounds(8, 342, 624, 170);
  ts_Style = Create<TTabSheet>(this);
  ts_Style->SetName(l1("ts_Style"));
  ts_Style->SetPageControl(pc_Edit);
  ts_Style->SetCaption(u8("نمایش"));
  ts_Dim = Create<TTabSheet>(this);
  ts_Dim->SetName(l1("ts_Dim"));
  ts_Dim->SetPageControl(pc_Edit);
  ts_Dim->SetCaption(u8("ابعاد"));
  pc_Edit->SetActivePage(ts_Style);

  const auto label = [this](TWinControl* parent, const char* name, const char* caption, int left, int top) {
    auto* l = MakeControl<TLabel>(this, parent, l1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(left, top, 130, 18);
    return l;
  };
  const auto styleCombo = [this](const char* name, int left, int top) {
    auto* c = MakeControl<TComboBox>(this, ts_Style, l1(name));
    c->SetBounds(left, top, 120, 22);
    c->SetStyle(csDropDownList);
    return c;
  };
  const auto colorBox = [this](const char* name, int left, int top) {
    auto* c = MakeControl<TOrvaColorBox>(this, ts_Style, l1(name));
    c->SetBounds(left, top, 120, 22);
    return c;
  };
  lbl_BrushStyle = label(ts_Style, "lbl_BrushStyle", "شكل زمینه", 470, 8);
  cb_BrushStyle = styleCombo("cb_BrushStyle", 340, 6);
  lbl_BrushColor = label(ts_Style, "lbl_BrushColor", "رنگ زمینه", 470, 36);
  clb_BrushColor = colorBox("clb_BrushColor", 340, 34);
  lbl_PenWidth = label(ts_Style, "lbl_PenWidth", "عرض جداره (نقطه)", 470, 64);
  edt_PenWidth = MakeControl<TZfdNumEdit>(this, ts_Style, l1("edt_PenWidth"));
  edt_PenWidth->SetBounds(358, 62, 102, 22);
  ud_PenWidth = MakeControl<TUpDown>(this, ts_Style, l1("ud_PenWidth"));
  ud_PenWidth->SetBounds(340, 62, 17, 22);
  ud_PenWidth->SetMin(1);
  ud_PenWidth->SetMax(50);
  ud_PenWidth->SetAssociate(edt_PenWidth);
  lbl_PenStyle = label(ts_Style, "lbl_PenStyle", "شكل جداره (خط)", 200, 8);
  cb_PenStyle = styleCombo("cb_PenStyle", 70, 6);
  lbl_PenColor = label(ts_Style, "lbl_PenColor", "رنگ جداره (خط)", 200, 36);
  clb_PenColor = colorBox("clb_PenColor", 70, 34);
  // The items have no text; only their number matters. An item's index is cast straight to
  // TBrushStyle or TPenStyle in the handlers, so the items must follow the enum without gaps.
  for (int i = bsSolid; i <= bsDiagCross; ++i)
    cb_BrushStyle->Items()->Add(QString());
  for (int i = psSolid; i <= psInsideFrame; ++i)
    cb_PenStyle->Items()->Add(QString());
  const auto sampleIcons = [](TComboBox* combo, void (*draw)(QWidget*, TCanvas&, int, const QRect&)) {
    combo->setIconSize(QSize(90, 14));
    for (int i = 0; i < combo->count(); ++i) {
      QPixmap pm(90, 14);
      pm.fill(Qt::white);
      QPainter p(&pm);
      TCanvas canvas(&p);
      draw(combo, canvas, i, QRect(0, 0, 90, 14));
      // Painting has to end before the pixmap is turned into an icon, since Qt does not allow a
      // pixmap to be copied reliably while a painter is active on it.
      p.end();
      combo->setItemIcon(i, QIcon(pm));
    }
  };
  sampleIcons(cb_BrushStyle, &TZDEditor::cb_BrushStyleDrawItem);
  sampleIcons(cb_PenStyle, &TZDEditor::cb_PenStyleDrawItem);
  // The handlers are attached after the lists are filled, so building the items cannot set them
  // off.
  cb_BrushStyle->OnChange = [this](TObject* s) { cb_BrushStyleChange(s); };
  clb_BrushColor->OnChange = [this](TObject* s) { clb_BrushColorChange(s); };
  edt_PenWidth->OnChange = [this](TObject* s) { edt_PenWidthChange(s); };
  cb_PenStyle->OnChange = [this](TObject* s) { cb_PenStyleChange(s); };
  clb_PenColor->OnChange = [this](TObject* s) { clb_PenColorChange(s); };

  // The edge buttons as a cross, each a group of its own that may be up.
  const auto edge = [this](TSpeedButton*& b, const char* name, int group, int left, int top, int w, int h) {
    b = MakeControl<TSpeedButton>(this, ts_Style, l1(name));
    b->SetBounds(left, top, w, h);
    b->SetFlat(true);
    b->SetGroupIndex(group);
    b->SetAllowAllUp(true);
    b->OnClick = [this](TObject* s) { btn_FrameClick(s); };
  };
  edge(btn_FrameTop, "btn_FrameTop", 11, 22, 70, 40, 8);
  edge(btn_FrameBottom, "btn_FrameBottom", 12, 22, 118, 40, 8);
  edge(btn_FrameLeft, "btn_FrameLeft", 13, 12, 80, 8, 36);
  edge(btn_FrameRight, "btn_FrameRight", 14, 64, 80, 8, 36);
  btn_SetAsDefault = MakeControl<TButton>(this, ts_Style, l1("btn_SetAsDefault"));
  btn_SetAsDefault->SetCaption(u8("ذخیره به عنوان پیشفرض"));
  btn_SetAsDefault->SetBounds(340, 100, 160, 26);
  btn_SetAsDefault->OnClick = [this](TObject* s) { btn_SetAsDefaultClick(s); };

  const auto dim = [this, &label](TZfdNumEdit*& e, TLabel*& l, const char* name, const char* lname, const char* caption,
                                  int left, int top, int fracs) {
    l = label(ts_Dim, lname, caption, left + 90, top + 2);
    l->SetWidth(170);
    e = MakeControl<TZfdNumEdit>(this, ts_Dim, l1(name));
    e->SetBounds(left, top, 84, 22);
    e->SetFracCount(fracs);
    e->SetAllowNegative(true);
    e->CalculatorBtn()->SetExists(true);
    // Typing only marks the field as changed; the value is applied when the field is left.
    // Applying each keystroke would resize the element to 1 and 12 on the way to 120. Text set by
    // the program while Updating is on is not marked.
    e->OnChange = [this, e](TObject*) {
      if (!Updating)
        dimChanged_.insert(e);
    };
    e->OnExit = [this](TObject* s) { edt_DimExit(s); };
  };
  dim(edt_PX, lbl_PX, "edt_PX", "lbl_PX", "مختصات و ابعاد (نقطه) - X", 350, 8, 0);
  dim(edt_PY, lbl_PY, "edt_PY", "lbl_PY", "Y", 350, 36, 0);
  dim(edt_PW, lbl_PW, "edt_PW", "lbl_PW", "عرض", 350, 64, 0);
  dim(edt_PH, lbl_PH, "edt_PH", "lbl_PH", "ارتفاع", 350, 92, 0);
  dim(edt_MX, lbl_MX, "edt_MX", "lbl_MX", "مختصات و ابعاد (میلیمتر) - X", 90, 8, 1);
  dim(edt_MY, lbl_MY, "edt_MY", "lbl_MY", "Y", 90, 36, 1);
  dim(edt_MW, lbl_MW, "edt_MW", "lbl_MW", "عرض", 90, 64, 1);
  dim(edt_MH, lbl_MH, "edt_MH", "lbl_MH", "ارتفاع", 90, 92, 1);
  lbl_Anchor = label(ts_Dim, "lbl_Anchor", "نقطه مرجع", 8, 4);
  lbl_Anchor->SetWidth(70);
  pb_Anchor = MakeControl<TPaintBox>(this, ts_Dim, l1("pb_Anchor"));
  pb_Anchor->SetBounds(8, 24, 63, 63);
  pb_Anchor->SetCursor(crHandPoint);
  pb_Anchor->OnPaint = [this](TObject* s) { pb_AnchorPaint(s); };
  pb_Anchor->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int mx, int my) {
    pb_AnchorMouseUp(s, b, sh, mx, my);
  };

  btn_OK = MakeControl<TButton>(this, this, l1("btn_OK"));
  btn_OK->SetCaption(u8("تصویب"));
  btn_OK->SetBounds(530, 522, 100, 28);
  btn_OK->SetModalResult(mrOk);
  // Both buttons stay hidden unless the window is opened through Execute, which is where a modal
  // result is used.
  btn_OK->SetVisible(false);
  btn_Cancel = MakeControl<TButton>(this, this, l1("btn_Cancel"));
  btn_Cancel->SetCaption(u8("لغو"));
  btn_Cancel->SetBounds(424, 522, 100, 28);
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
  btn_Cancel->SetVisible(false);
}

// The dialog edits its own drawing, and the caller's box is written only after mrOk, so cancelling
// leaves it as it was. The guard frees the dialog on each way out, exceptions included, and only
// after the result has been copied back.
bool TZDEditor::Execute(TZfdDrawBox* box) {
  auto* dlg = Create<TZDEditor>(nullptr);
  struct Guard {
    TZDEditor* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->btn_OK->SetVisible(true);
  dlg->btn_Cancel->SetVisible(true);
  dlg->img_Shape->Assign(box);
  if (dlg->ShowModal() != mrOk)
    return false;
  box->Assign(dlg->img_Shape);
  return true;
}

// ---------------------------------------------------------------- designer

void TZDEditor::HandleMouseDown(TZDGrabHandle* handle, int x, int y) {
  if (handle->IsAreaHandle()) {
    ResizingArea = true;
    // The press point is kept in screen coordinates because the area handles move with the edge
    // being dragged. A point relative to the handle would shift under the mouse.
    AreaPressPoint = handle->mapToGlobal(QPoint(x, y));
  } else {
    ResizingElement = true;
  }
  // A handle drag replaces a drawing in progress: the flag and its preview are dropped here, so
  // that the release does not add a shape as well.
  Drawing = false;
  Elements()->ResetPreview();
  HandlePosition = handle->Kind();
  SetHotElement(nullptr);
}

QPoint TZDEditor::ScreenToDrawing(QPoint screen) { return img_Shape->mapFromGlobal(screen); }

QPoint TZDEditor::ScreenToEditor(QPoint screen) { return GetParentHandle()->mapFromGlobal(screen); }

// A handle passes its moves and its release on to the drawing's own handlers, so x and y must be
// in the drawing's coordinates here, unlike in HandleMouseDown, which maps them from the handle.
void TZDEditor::HandleMouseMove(TShiftState shift, int x, int y) { img_ShapeMouseMove(img_Shape, shift, x, y); }

void TZDEditor::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  img_ShapeMouseUp(img_Shape, button, shift, x, y);
}

QWidget* TZDEditor::GetParentHandle() { return Widget(); }

// Paints on top of the drawing in a fixed order: grid, hot element, rubber band. The grab handles
// are windows of their own and are only moved into place.
void TZDEditor::PlaceHandles(TCanvas* canvas) {
  Elements()->PlaceGrabHandles(this);
  Elements()->DrawGrid(canvas);
  if (HotElement)
    HotElement->PaintRubber(canvas);
  if (RubberBanding) {
    // Inverting what lies beneath keeps the dotted frame visible on light and dark shapes alike.
    // Pen mode and style are put back below, so that later painting on this canvas is not inverted
    // or dotted.
    canvas->Pen()->SetMode(pmNot);
    canvas->Pen()->SetStyle(psDot);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(RubberRect);
    canvas->Pen()->SetMode(pmCopy);
    canvas->Pen()->SetStyle(psSolid);
  }
  const int w = img_Shape->Width(), h = img_Shape->Height();
  const QPoint places[3] = {{w, h / 2}, {w / 2, h}, {w, h}};
  // The two pixels taken off pull each handle back over the edge: for a 400 by 250 drawing the
  // right one starts at (398, 123).
  for (int i = 0; i < 3; ++i)
    areaHandles_[size_t(i)]->ShowAt(img_Shape->mapToGlobal(places[i] - QPoint(2, 2)));
}

// ---------------------------------------------------------------- mouse

TZDShape TZDEditor::DetectShape(int x, int y) const {
  const bool smallX = Elements()->NearX(x, StartPoint.x());
  const bool smallY = Elements()->NearY(y, StartPoint.y());
  if (!smallX && !smallY)
    return zdsBox;
  if (smallX)
    return x < StartPoint.x() ? zdsRight : zdsLeft;
  return y < StartPoint.y() ? zdsBottom : zdsTop;
}

// Asked only while Drawing is set, which does not happen with the arrow or the fill tool. What
// remains after the tests is therefore the bottom line.
TZDShape TZDEditor::ToolShape(int x, int y) const {
  if (btn_DrawTable->Down())
    return DetectShape(x, y);
  if (btn_Box->Down())
    return zdsBox;
  if (btn_LeftLine->Down())
    return zdsLeft;
  if (btn_TopLine->Down())
    return zdsTop;
  if (btn_RightLine->Down())
    return zdsRight;
  return zdsBottom;
}

void TZDEditor::SetHotElement(TBaseZDElement* e) {
  // The mouse move handler calls this on every move; returning early when nothing changed saves a
  // repaint each time.
  if (e == HotElement)
    return;
  HotElement = e;
  img_Shape->Invalidate();
}

void TZDEditor::img_ShapeMouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft)
    return;
  TZDElements* els = Elements();
  // Start and current point are equal after the press, so a release without a move gives an empty
  // span. Both are snapped, whereas the fill further down uses the raw point that was clicked.
  StartPoint = CurrentPoint = els->SnapPoint({x, y});
  // A hot element goes before any tool: pressing on it selects it and starts a move. The local
  // pointer is needed because HotElement is cleared before the selection.
  if (TBaseZDElement* hot = HotElement) {
    SetHotElement(nullptr);
    els->Select(hot, shift);
    Moving = true;
  } else if (btn_Arrow->Down()) {
    RubberBanding = true;
    RubberRect = QRect(StartPoint, QSize(1, 1));
    els->ClearSelection();
  } else if (btn_CalcFill->Down()) {
    els->FillRegionAt(x, y, clb_BrushColor->Selected(), cb_BrushStyle->ItemIndex());
  } else {
    Drawing = true;
    els->ResetPreview();
  }
}

void TZDEditor::img_ShapeMouseMove(TObject*, TShiftState, int x, int y) {
  TZDElements* els = Elements();
  // The fill tool previews its region on plain moves, with no button pressed. Handle drags arrive
  // in this same handler and must be let through to their own branches, hence the two extra tests.
  if (btn_CalcFill->Down() && !ResizingArea && !ResizingElement) {
    els->PreviewFill(x, y);
  } else if (Moving) {
    els->DragSelected(CurrentPoint, x, y);
    ShowPosition();
  } else if (ResizingArea) {
    const QPoint screen = img_Shape->mapToGlobal(QPoint(x, y));
    const bool horz = HandlePosition == 2 || HandlePosition == 6;
    const bool vert = HandlePosition == 3 || HandlePosition == 6;
    // Only the part of the movement that GridFloorX and GridFloorY give back is used, and the
    // press point advances by just that much. The rest stays in the difference and counts on the
    // next move, so slow dragging still adds up to a grid step.
    const int dx = horz ? els->GridFloorX(screen.x() - AreaPressPoint.x()) : 0;
    const int dy = vert ? els->GridFloorY(screen.y() - AreaPressPoint.y()) : 0;
    ResizeArea(dx, dy);
    AreaPressPoint += QPoint(dx, dy);
  } else if (ResizingElement) {
    els->ResizeSelected(HandlePosition, x, y);
    ShowPosition();
    ShowSize();
  } else if (Drawing) {
    DrawnShape = ToolShape(x, y);
    els->PreviewShape(StartPoint, CurrentPoint, DrawnShape, x, y);
  } else if (RubberBanding) {
    CurrentPoint = els->SnapPoint({x, y});
    // Dragging up or to the left gives a negative width or height; normalising swaps the corners.
    // A drag from (50, 50) to (20, 30) has its top left at (20, 30).
    RubberRect = QRect(StartPoint, CurrentPoint).normalized();
    img_Shape->Invalidate();
  } else if (btn_Arrow->Down()) {
    TBaseZDElement* e = els->ElementAt(x, y);
    SetHotElement(e);
    img_Shape->SetCursor(e ? zeCrDrag : crDefault);
  } else {
    SetHotElement(nullptr);
  }
}

void TZDEditor::img_ShapeMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  TZDElements* els = Elements();
  // Moves of elements and of the area's edge have been applied step by step in the move handler,
  // so they have no branch here and need only EndDrag.
  if (Drawing) {
    els->AddFromDrag(StartPoint, CurrentPoint, DrawnShape);
  } else if (RubberBanding) {
    RubberBanding = false;
    RubberRect = NoRubber;
    els->SelectInRect(QRect(StartPoint, CurrentPoint).normalized());
  } else if (ResizingElement) {
    if (TBaseZDElement* e = els->SingleSelected())
      e->Normalize();
    // Normalize may have changed the edges, so the fields are read from the element once more.
    ShowPosition();
    ShowSize();
  }
  EndDrag();
}

// Every release ends here, whatever was being dragged. A new kind of drag needs its flag cleared
// here too, or the next mouse move would carry on with it.
void TZDEditor::EndDrag() {
  Drawing = Moving = RubberBanding = ResizingElement = ResizingArea = false;
  RubberRect = NoRubber;
  Elements()->ResetPreview();
  img_Shape->Invalidate();
}

void TZDEditor::img_ShapeMouseLeave(TObject*) { SetHotElement(nullptr); }

// A width or height that would be zero or less falls back to the present one, and both stop at
// ZDMaxAreaSize. At width 400, dx = -400 leaves the width at 400. Returns false without a repaint
// when the size stays the same.
bool TZDEditor::ResizeArea(int dx, int dy) {
  int w = img_Shape->Width() + dx, h = img_Shape->Height() + dy;
  if (w <= 0)
    w = img_Shape->Width();
  if (h <= 0)
    h = img_Shape->Height();
  w = std::min(w, ZDMaxAreaSize);
  h = std::min(h, ZDMaxAreaSize);
  if (w == img_Shape->Width() && h == img_Shape->Height())
    return false;
  img_Shape->SetBounds(img_Shape->Left(), img_Shape->Top(), w, h);
  img_Shape->Invalidate();
  return true;
}

void TZDEditor::btn_ShapeClick(TObject* sender) {
  TZDElements* els = Elements();
  // The fill tool starts without a selection; its colour and pattern come from the brush controls,
  // which would otherwise also change the selected box.
  if (sender == btn_CalcFill && !els->Selection().empty())
    els->ClearSelection();
  if (!btn_CalcFill->Down())
    els->ClearFillPreview();
  img_Shape->SetCursor(btn_Arrow->Down() ? crDefault : crCross);
  // The tool takes part in what is enabled: with the fill tool down, the brush controls work
  // although nothing is selected.
  UpdateControls();
}

void TZDEditor::FormKeyDown(TObject*, quint16& key, TShiftState shift) {
  // Masks out mouse button and other state bits, then compares for equality, so Ctrl with Shift
  // matches neither case and is left to the focused control.
  const TShiftState keys = shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt));
  const bool ctrl = keys == (1u << ssCtrl), shiftOnly = keys == (1u << ssShift);
  if ((!ctrl && !shiftOnly) || key < VkLeft || key > VkDown)
    return;
  TZDElements* els = Elements();
  if (els->Selection().empty())
    return;
  const int dx = key == VkLeft ? -1 : key == VkRight ? 1 : 0;
  const int dy = key == VkUp ? -1 : key == VkDown ? 1 : 0;
  // Ctrl moves the selection by one pixel, however many elements it has; Shift moves the right or
  // bottom edge and needs exactly one element. Shift with Left makes it one pixel narrower, Shift
  // with Down one pixel taller.
  if (ctrl) {
    els->MoveSelected(dx, dy);
    ShowPosition();
  } else {
    if (!els->SingleSelected())
      return;
    els->ResizeSelectedBy(0, 0, dx, dy);
    ShowSize();
  }
  // A zeroed key counts as handled and does not reach the focused control. The early returns above
  // leave the key as it is, so it keeps its usual meaning there.
  key = 0;
}

// ---------------------------------------------------------------- commands

void TZDEditor::UpdatePasteButton() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  btn_Paste->SetEnabled(data && data->hasFormat(l1(ZDClipboardFormat)));
}

void TZDEditor::btn_CutClick(TObject* sender) {
  // Copying has to come first, because deleting takes away the very elements that are to go to the
  // clipboard.
  btn_CopyClick(sender);
  btn_DeleteClick(sender);
}

void TZDEditor::btn_CopyClick(TObject*) {
  Elements()->CopySelected();
  UpdatePasteButton();
}

void TZDEditor::btn_PasteClick(TObject*) {
  Elements()->PasteElements();
  // The arrow tool lets the pasted shapes be moved at once. The click handler is called directly
  // so that the cursor, the fill preview and the enabled controls follow the new tool.
  btn_Arrow->SetDown(true);
  btn_ShapeClick(btn_Arrow);
}

void TZDEditor::btn_DeleteClick(TObject*) {
  // The hot element may be among those deleted, and the next paint or press would then use a
  // dangling pointer.
  SetHotElement(nullptr);
  Elements()->DeleteSelected();
}

void TZDEditor::btn_SendToBackClick(TObject*) { Elements()->SendToBack(); }

void TZDEditor::btn_BringToFrontClick(TObject*) { Elements()->BringToFront(); }

// An empty drawing has nothing to lose and passes without a question. Only an explicit yes returns
// true; closing the message counts as no.
bool TZDEditor::ConfirmDiscard() {
  if (Elements()->Count() == 0)
    return true;
  return ShowMessageDlg(u8(SZDConfirmDiscard) + QLatin1Char('\n') + u8(SZDConfirmQuestion), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TZDEditor::btn_NewClick(TObject*) {
  if (!ConfirmDiscard())
    return;
  SetHotElement(nullptr);
  img_Shape->Clear();
  img_Shape->Invalidate();
}

bool TZDEditor::ChooseXMLFile(QString& fileName, bool save) {
  return ExecuteXMLFileDlg(fileName, save ? TXMLFileDlgKind::Save : TXMLFileDlgKind::Open, {}, ShowXMLPreview);
}

void TZDEditor::btn_OpenClick(TObject*) {
  if (!ConfirmDiscard())
    return;
  QString fileName;
  if (!ChooseXMLFile(fileName, false))
    return;
  LoadFromFile(fileName);
}

void TZDEditor::btn_SaveClick(TObject*) {
  // Tested before the file dialog opens, so that the user does not pick a name for nothing.
  // SaveToFile tests again because it can be called directly.
  if (Elements()->Count() == 0)
    throw Exception(u8(SZDEmptyDrawing));
  QString fileName;
  if (!ChooseXMLFile(fileName, true))
    return;
  SaveToFile(fileName);
}

void TZDEditor::btn_SelectClick(TObject*) { SetModalResult(mrOk); }

void TZDEditor::SaveToFile(const QString& fileName) {
  if (Elements()->Count() == 0)
    throw Exception(u8(SZDEmptyDrawing));
  const THourglass busy;
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  root.setAttribute(l1("AppId"), ZDFileAppId);
  root.setAttribute(l1("Ver"), ZDFileVer);
  root.setAttribute(l1("CN"), l1("Orva"));
  // The drawing is stored in pixels, which mean different lengths on different screens.
  // LoadFromFile compares this value with its own screen to restore the real size.
  root.setAttribute(l1("DPI"), Screen::PixelsPerInch());
  root.setAttribute(l1("CrtTime"), double(Now()));
  root.setAttribute(l1("Desc"), l1("Orva Drawing Object"));
  const TDOMNode shape = root.appendChild(doc.createElement(l1("_ZDShape")));
  const TDOMNode dfm = shape.appendChild(doc.createElement(l1("DFM")));
  dfm.setText(ComponentToDfmText(img_Shape, nullptr));
  doc.save(fileName);
}

void TZDEditor::LoadFromFile(const QString& fileName) {
  const THourglass busy;
  TDOMDocument doc;
  // The limits must be set before load, since they govern the reading itself.
  doc.setLimits(DrawingFileLimits);
  const bool loaded = doc.load(fileName);
  const TDOMNode root = loaded ? doc.documentElement() : TDOMNode();
  const TDOMNode shape = root ? root.selectSingleNode(l1("_ZDShape")) : TDOMNode();
  // A file that could not be read, one without a root and one without _ZDShape all arrive here as
  // an empty node and give the same message.
  if (!shape)
    throw Exception(u8(SZDBadFile));
  const QString text = GetXMLNodeText(shape, l1("DFM"));
  // The text is checked before the drawing is touched: it must describe a
  // drawing box and nothing else.
  TDfmNode node;
  // Empty text is accepted and gives an empty drawing: the parsing here and the reading below are
  // both skipped, while the clearing still takes place.
  if (!text.isEmpty()) {
    try {
      node = ParseDfmText(text);
    } catch (const Exception&) {
      throw Exception(u8(SZDBadFile));
    }
    if (node.ClassName.compare(l1("TZfdDrawBox"), Qt::CaseInsensitive) != 0)
      throw Exception(u8(SZDBadFile));
  }
  // Clearing removes the elements, so the pointer to the hot one has to go first.
  SetHotElement(nullptr);
  img_Shape->Clear();
  if (!text.isEmpty()) {
    // The stored text can carry a component name of its own; the box keeps the name it has in this
    // window.
    const QString name = img_Shape->Name();
    TZfdReader reader;
    reader.AllowClass = [](const TClassInfo&) { return false; };  // no components inside a drawing
    reader.ReadRootNode(node, img_Shape);
    img_Shape->SetName(name);
    HoldToArea(img_Shape);
    const int dpi = GetXMLAttrInt(root, l1("DPI"));
    const int ppi = Screen::PixelsPerInch();
    // Scales only for a plausible resolution that differs from the screen's. A file saved at 96
    // and opened at 120 is scaled by 120 / 96, so 100 pixels become 125. Any other value leaves
    // the sizes as read.
    if (dpi >= ZDFileMinDPI && dpi <= ZDFileMaxDPI && dpi != ppi) {
      img_Shape->ChangeScale(ppi, dpi);
      HoldToArea(img_Shape);
    }
  }
  // The position in the file belongs to wherever the box stood when it was saved; here it goes
  // back to the corner of the scroll box and only the size is kept.
  img_Shape->SetBounds(1, 1, img_Shape->Width(), img_Shape->Height());
  img_Shape->Invalidate();
  UpdateControls();
}

// ---------------------------------------------------------------- style page

void TZDEditor::cb_BrushStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect) {
  DrawBrushStyleComboItem(combo, canvas, TBrushStyle(index), rect);
}

void TZDEditor::cb_PenStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect) {
  DrawPenStyleComboItem(combo, canvas, TPenStyle(index), rect);
}

void TZDEditor::cb_BrushStyleChange(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  // Only a single selected box takes the brush. With no element selected nothing is stored here,
  // and the fill tool reads the controls itself on the next click. An index below 0 means that no
  // style is chosen.
  if (Updating || !e || e->Shape != zdsBox || cb_BrushStyle->ItemIndex() < 0)
    return;
  e->BrushStyle = TBrushStyle(cb_BrushStyle->ItemIndex());
  img_Shape->Invalidate();
}

void TZDEditor::clb_BrushColorChange(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e || e->Shape != zdsBox)
    return;
  e->BrushColor = clb_BrushColor->Selected();
  img_Shape->Invalidate();
}

void TZDEditor::edt_PenWidthChange(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e)
    return;
  // Empty or no number reads as 0, which is out of range as well.
  const int width = edt_PenWidth->GetAsInteger();
  if (width < 1 || width > 50)
    return;
  e->PenWidth = width;
  img_Shape->Invalidate();
}

void TZDEditor::cb_PenStyleChange(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e || cb_PenStyle->ItemIndex() < 0)
    return;
  e->PenStyle = TPenStyle(cb_PenStyle->ItemIndex());
  img_Shape->Invalidate();
}

void TZDEditor::clb_PenColorChange(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e)
    return;
  e->PenColor = clb_PenColor->Selected();
  img_Shape->Invalidate();
}

void TZDEditor::btn_FrameClick(TObject* sender) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e)
    return;
  auto* button = dynamic_cast<TSpeedButton*>(sender);
  if (!button)
    return;
  if (e->Shape == zdsBox) {
    const TZpdFrameEdge edge = button == btn_FrameTop      ? feTop
                               : button == btn_FrameBottom ? feBottom
                               : button == btn_FrameLeft   ? feLeft
                                                           : feRight;
    // The button has already changed when its click arrives, so Down is the new state. Each edge
    // is one bit in BoxEdges, and the others stay as they are.
    if (button->Down())
      e->BoxEdges |= 1u << edge;
    else
      e->BoxEdges &= ~(1u << edge);
  } else {
    // A line turns to the other side of its place when that side's button
    // is pressed.
    struct Turn {
      TZDShape from;
      TSpeedButton* opposite;
      TSpeedButton* own;
      TZDShape to;
    };
    // Each row reads: shape now, button that turns it, button of its own side, shape afterwards. A
    // left line with btn_FrameRight pressed becomes a right line and btn_FrameLeft goes up.
    const Turn turns[4] = {{zdsLeft, btn_FrameRight, btn_FrameLeft, zdsRight},
                           {zdsRight, btn_FrameLeft, btn_FrameRight, zdsLeft},
                           {zdsTop, btn_FrameBottom, btn_FrameTop, zdsBottom},
                           {zdsBottom, btn_FrameTop, btn_FrameBottom, zdsTop}};
    for (const Turn& t : turns) {
      if (e->Shape != t.from)
        continue;
      if (button != t.opposite || !button->Down()) {
        // The own side stays down; other presses change nothing.
        const bool old = Updating;
        // The buttons may all be up, so clicking a line's own side would release it and show a
        // line without a side. It is pressed again here, and any other button is released.
        Updating = true;
        button->SetDown(button == t.own);
        Updating = old;
        return;
      }
      e->Shape = t.to;
      const bool old = Updating;
      Updating = true;
      t.own->SetDown(false);
      Updating = old;
      // The shape has just changed and would match the next row: a left line turned right meets
      // the row for zdsRight, which returns before the repaint below.
      break;
    }
  }
  img_Shape->Invalidate();
}

void TZDEditor::btn_SetAsDefaultClick(TObject*) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (!e)
    return;
  TZDDefaults& d = img_Shape->Defaults();
  d.PenColor = e->PenColor;
  d.PenStyle = e->PenStyle;
  d.PenWidth = e->PenWidth;
  // A line has no brush or edges worth copying, so the box defaults from an earlier choice stay in
  // place.
  if (e->Shape == zdsBox) {
    d.BrushStyle = e->BrushStyle;
    d.BrushColor = e->BrushColor;
    d.BoxEdges = e->BoxEdges;
  }
}

void TZDEditor::LoadStyleFromDefaults() {
  const TZDDefaults& d = img_Shape->Defaults();
  // Saves the old value rather than setting false at the end, so that a caller that had Updating
  // on keeps it on.
  const bool old = Updating;
  Updating = true;
  cb_BrushStyle->SetItemIndex(d.BrushStyle);
  clb_BrushColor->SetSelected(d.BrushColor);
  edt_PenWidth->SetAsInteger(d.PenWidth);
  cb_PenStyle->SetItemIndex(d.PenStyle);
  clb_PenColor->SetSelected(d.PenColor);
  Updating = old;
}

// ---------------------------------------------------------------- controls

void TZDEditor::UpdateControls() {
  TZDElements* els = Elements();
  const bool any = !els->Selection().empty();
  TBaseZDElement* e = els->SingleSelected();
  const bool box = e && e->Shape == zdsBox;
  for (TControl* c : std::initializer_list<TControl*>{btn_Cut, btn_Copy, btn_Delete, btn_SendToBack, btn_BringToFront})
    c->SetEnabled(any);
  const bool brush = box || btn_CalcFill->Down();
  for (TControl* c : std::initializer_list<TControl*>{cb_BrushStyle, clb_BrushColor, lbl_BrushStyle, lbl_BrushColor})
    c->SetEnabled(brush);
  for (TControl* c : std::initializer_list<TControl*>{
           edt_PenWidth, ud_PenWidth,      lbl_PenWidth, cb_PenStyle, lbl_PenStyle, clb_PenColor,
           lbl_PenColor, btn_SetAsDefault, edt_PX,       edt_PY,      edt_PW,       edt_PH,
           edt_MX,       edt_MY,           edt_MW,       edt_MH,      lbl_PX,       lbl_PY,
           lbl_PW,       lbl_PH,           lbl_MX,       lbl_MY,      lbl_MW,       lbl_MH})
    c->SetEnabled(e != nullptr);
  pb_Anchor->SetVisible(e != nullptr);
  lbl_Anchor->SetVisible(e != nullptr);
  // A box has all four edge buttons, a vertical line only left and right, a horizontal one only
  // top and bottom, matching the turns that btn_FrameClick allows.
  const bool vertical = e && (box || IsVerticalZDLine(e->Shape));
  const bool horizontal = e && (box || IsHorizontalZDLine(e->Shape));
  btn_FrameLeft->SetEnabled(vertical);
  btn_FrameRight->SetEnabled(vertical);
  btn_FrameTop->SetEnabled(horizontal);
  btn_FrameBottom->SetEnabled(horizontal);

  const bool old = Updating;
  // ShowPosition and ShowSize set and restore this flag as well. Because they put back the value
  // they found, it is still true after they return and the rest of the refill stays protected.
  Updating = true;
  for (TZfdNumEdit* f : {edt_PX, edt_PY, edt_PW, edt_PH, edt_MX, edt_MY, edt_MW, edt_MH})
    f->SetText(QString());
  // A number typed but not yet applied was meant for the previous selection. Forgetting it here
  // keeps edt_DimExit from applying it to the newly selected element.
  dimChanged_.clear();
  if (e) {
    const auto edgeDown = [e, box](TZpdFrameEdge edge, TZDShape line) {
      return box ? bool(e->BoxEdges & (1u << edge)) : e->Shape == line;
    };
    btn_FrameTop->SetDown(edgeDown(feTop, zdsTop));
    btn_FrameBottom->SetDown(edgeDown(feBottom, zdsBottom));
    btn_FrameLeft->SetDown(edgeDown(feLeft, zdsLeft));
    btn_FrameRight->SetDown(edgeDown(feRight, zdsRight));
    if (box) {
      cb_BrushStyle->SetItemIndex(e->BrushStyle);
      clb_BrushColor->SetSelected(e->BrushColor);
    }
    edt_PenWidth->SetAsInteger(e->PenWidth);
    cb_PenStyle->SetItemIndex(e->PenStyle);
    clb_PenColor->SetSelected(e->PenColor);
    ShowPosition();
    ShowSize();
    // A vertical line has no width and a horizontal one no height. This has to follow the loop
    // above, which enabled all the fields.
    edt_PW->SetEnabled(!IsVerticalZDLine(e->Shape));
    edt_MW->SetEnabled(!IsVerticalZDLine(e->Shape));
    edt_PH->SetEnabled(!IsHorizontalZDLine(e->Shape));
    edt_MH->SetEnabled(!IsHorizontalZDLine(e->Shape));
  }
  Updating = old;
}

void TZDEditor::FormShow(TObject*) {
  UpdateControls();
  // Comes after UpdateControls, so the style controls open with the drawing's defaults.
  LoadStyleFromDefaults();
  UpdatePasteButton();
}

void TZDEditor::FormActivate(TObject*) { UpdatePasteButton(); }

void TZDEditor::FormClose(TObject*, TCloseAction& action) {
  // A modal window is only hidden, because Execute still reads the drawing from it and frees it
  // afterwards. A window shown on its own has no one waiting and frees itself.
  action = (FormState() & (1u << fsModal)) ? caHide : caFree;
}

// ---------------------------------------------------------------- dimensions

double TZDEditor::PixelsToMM(int pixels) { return pixels * 25.4 / Screen::PixelsPerInch(); }

int TZDEditor::MMToPixels(double mm) { return int(std::nearbyint(mm * Screen::PixelsPerInch() / 25.4)); }

namespace {

// Zero is shown as an empty field, the same way as in ShowMM.
void ShowInt(TZfdNumEdit* e, int v) {
  if (v == 0)
    e->SetText(QString());
  else
    e->SetAsInteger(v);
}

void ShowMM(TZfdNumEdit* e, double v) {
  // One decimal, as the field shows it; what rounds to zero shows empty.
  const double shown = std::nearbyint(v * 10) / 10;
  if (shown == 0)
    e->SetText(QString());
  else
    e->SetAsFloat(shown);
}

}  // namespace

void TZDEditor::ShowPosition() {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (!e)
    return;
  const bool old = Updating;
  Updating = true;
  // Anchor counts the nine points row by row from 0 to 8. Anchor 5 is column 2, row 1: the right
  // edge at middle height. For an element from (10, 20) to (50, 60) the fields then show X 50 and
  // Y 40.
  const int col = Anchor % 3, row = Anchor / 3;
  ShowInt(edt_PX, AnchorPoint(e->Left, e->Right, col));
  ShowInt(edt_PY, AnchorPoint(e->Top, e->Bottom, row));
  ShowMM(edt_MX, AnchorPointMM(PixelsToMM(e->Left), PixelsToMM(e->Right), col));
  ShowMM(edt_MY, AnchorPointMM(PixelsToMM(e->Top), PixelsToMM(e->Bottom), row));
  Updating = old;
}

void TZDEditor::ShowSize() {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (!e)
    return;
  const bool old = Updating;
  Updating = true;
  // A line's missing measure is not written, so its field stays as empty as UpdateControls left
  // it.
  if (!IsVerticalZDLine(e->Shape)) {
    ShowInt(edt_PW, e->Right - e->Left);
    ShowMM(edt_MW, PixelsToMM(e->Right) - PixelsToMM(e->Left));
  }
  if (!IsHorizontalZDLine(e->Shape)) {
    ShowInt(edt_PH, e->Bottom - e->Top);
    ShowMM(edt_MH, PixelsToMM(e->Bottom) - PixelsToMM(e->Top));
  }
  Updating = old;
}

void TZDEditor::edt_DimExit(TObject* sender) {
  auto* edit = dynamic_cast<TZfdNumEdit*>(sender);
  // erase tells whether the field was edited and clears the mark in the same step. Merely passing
  // through a field with Tab therefore never writes its rounded value back.
  if (!edit || !dimChanged_.erase(edit))
    return;
  ApplyDimEdit(edit);
}

// One routine serves all eight fields: the field decides the axis, whether position or size is
// meant, and the unit. The result is worked out in copies and reaches the element only at the end,
// so the early returns leave it unchanged.
void TZDEditor::ApplyDimEdit(TZfdNumEdit* edit) {
  TBaseZDElement* e = Elements()->SingleSelected();
  if (Updating || !e)
    return;
  const bool horizontal = edit == edt_PX || edit == edt_PW || edit == edt_MX || edit == edt_MW;
  int& lo = horizontal ? e->Left : e->Top;
  int& hi = horizontal ? e->Right : e->Bottom;
  const int part = horizontal ? Anchor % 3 : Anchor / 3;
  const bool position = edit == edt_PX || edit == edt_PY || edit == edt_MX || edit == edt_MY;
  const bool pixels = edit == edt_PX || edit == edt_PY || edit == edt_PW || edit == edt_PH;
  int newLo = lo, newHi = hi;
  if (pixels) {
    const int value = edit->GetAsInteger();
    if (position) {
      if (value == AnchorPoint(lo, hi, part))
        return;
      MoveAxisTo(newLo, newHi, part, value);
    } else {
      if (value == hi - lo)
        return;
      SizeAxis(newLo, newHi, part, value);
    }
  } else {
    const double value = double(edit->GetAsFloat());
    const double loMM = PixelsToMM(lo), hiMM = PixelsToMM(hi);
    const double current = position ? AnchorPointMM(loMM, hiMM, part) : hiMM - loMM;
    // The field shows one decimal, so a difference of up to 0.1 counts as no change; the tiny
    // extra absorbs floating-point error. At 96 pixels per inch, 100 pixels are 26.458 mm and show
    // as 26.5: entering 26.5 changes nothing, 26.6 is applied.
    if (std::abs(value - current) <= 0.1 + 1e-9)
      return;
    if (position) {
      const double sizeMM = hiMM - loMM;
      const double newLoMM = part == 0 ? value : part == 1 ? value - sizeMM / 2 : value - sizeMM;
      // Only the low end is converted, and both ends move by that many whole pixels, so rounding
      // cannot change the size. At 96 pixels per inch, 10 to 47 moved to 5 mm by its low edge
      // gives 19, a shift of 9, and the result is 19 to 56.
      const int shift = MMToPixels(newLoMM) - lo;
      newLo += shift, newHi += shift;
    } else {
      SizeAxisMM(newLo, newHi, part, value);
    }
  }
  lo = newLo;
  hi = newHi;
  // A line keeps both its ends on the same coordinate across its direction, whatever was entered.
  if (IsVerticalZDLine(e->Shape))
    e->Right = e->Left;
  if (IsHorizontalZDLine(e->Shape))
    e->Bottom = e->Top;
  // Shows the values as they were really stored, after rounding to pixels, in both units.
  ShowPosition();
  ShowSize();
  img_Shape->Invalidate();
}

void TZDEditor::pb_AnchorPaint(TObject*) {
  QPainter* p = pb_Anchor->Canvas();
  if (!p)
    return;
  p->fillRect(QRect(QPoint(6, 6), QPoint(56, 56)), Qt::white);
  p->setPen(Qt::black);
  p->drawRect(QRect(QPoint(6, 6), QPoint(56, 56)));
  for (int i = 0; i < 9; ++i) {
    // The cells are 11 pixels wide and 25 apart, at 1, 26 and 51, so their middles at 6, 31 and 56
    // lie on the square drawn above. pb_AnchorMouseUp tests the same rectangles; change both
    // together.
    const QRect cell((i % 3) * 25 + 1, (i / 3) * 25 + 1, 11, 11);
    p->fillRect(cell, i == Anchor ? QColor(Qt::cyan) : QColor(Qt::white));
    // With a one-pixel pen Qt draws an outline one pixel larger than the rectangle, so it is made
    // smaller to stay within the cell.
    p->drawRect(cell.adjusted(0, 0, -1, -1));
  }
}

void TZDEditor::pb_AnchorMouseUp(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
  constexpr TShiftState modifiers = (1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt);
  if (button != mbLeft || (shift & modifiers))
    return;
  // A click between the cells changes nothing. One at (30, 5) falls into cell 1, which is the
  // middle of the top edge. Only the position is shown again, because the size does not depend on
  // the anchor.
  for (int i = 0; i < 9; ++i) {
    if (!QRect((i % 3) * 25 + 1, (i / 3) * 25 + 1, 11, 11).contains(x, y))
      continue;
    Anchor = i;
    ShowPosition();
    pb_Anchor->Invalidate();
    return;
  }
}
