// The table drawing editor: the modal window in which the ruled lines and
// boxes of a drawing box are drawn, moved, resized, styled and filled. It
// works on its own copy of the drawing and hands it back only on OK; it
// also writes the drawing to an XML exchange file and reads one back.
//
//   if (TZDEditor::Execute(drawBox)) edt_Width->SetAsInteger(drawBox->Width());
#pragma once

#include "controls/ZDElements.h"
#include "platform/ui/Forms.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <memory>
#include <set>

class TButton;
class TLabel;
class TComboBox;
class TOrvaColorBox;
class TPageControl;
class TPaintBox;
class TScrollBox;
class TSpeedButton;
class TTabSheet;
class TUpDown;
class TZfdDrawBox;
class TZfdNumEdit;

inline constexpr char SZDEditorCaption[] = "رسم جدول";
inline constexpr char SZDConfirmDiscard[] = "انجام اين عمل منجر به حذف تصوير جاري خواهد شد.";
inline constexpr char SZDConfirmQuestion[] = "آيا تاييد ميکنيد؟";
inline constexpr char SZDEmptyDrawing[] = "تصوير خالي است!";
inline constexpr char SZDBadFile[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";

// The drawing exchange file.
inline constexpr int ZDFileAppId = 1000;
inline constexpr int ZDFileVer = 100;
// A file's DPI outside this range is taken as unknown (no rescaling).
inline constexpr int ZDFileMinDPI = 24, ZDFileMaxDPI = 1200;
// The drawing area is never resized beyond this, and read drawings are held
// inside it.
inline constexpr int ZDMaxAreaSize = 9999;

class TZDEditor : public TForm, public IZDDesigner {
  VIVUR_CLASS(TZDEditor)
 public:
  explicit TZDEditor(TComponent* owner);
  ~TZDEditor() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Edits a copy of `box`; on OK the copy goes back into `box` and the
  // answer is true. The window is freed in every case.
  static bool Execute(TZfdDrawBox* box);

  // ---- window
  TScrollBox* sb_Image = nullptr;
  TZfdDrawBox* img_Shape = nullptr;
  TSpeedButton *btn_Arrow = nullptr, *btn_DrawTable = nullptr, *btn_Box = nullptr, *btn_LeftLine = nullptr,
               *btn_RightLine = nullptr, *btn_TopLine = nullptr, *btn_BottomLine = nullptr, *btn_CalcFill = nullptr;
  TSpeedButton *btn_Cut = nullptr, *btn_Copy = nullptr, *btn_Paste = nullptr, *btn_Delete = nullptr,
               *btn_SendToBack = nullptr, *btn_BringToFront = nullptr, *btn_New = nullptr, *btn_Open = nullptr,
               *btn_Save = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  TPageControl* pc_Edit = nullptr;
  TTabSheet *ts_Style = nullptr, *ts_Dim = nullptr;
  TLabel *lbl_BrushStyle = nullptr, *lbl_BrushColor = nullptr, *lbl_PenWidth = nullptr, *lbl_PenStyle = nullptr,
         *lbl_PenColor = nullptr;
  TComboBox *cb_BrushStyle = nullptr, *cb_PenStyle = nullptr;
  TOrvaColorBox *clb_BrushColor = nullptr, *clb_PenColor = nullptr;
  TZfdNumEdit* edt_PenWidth = nullptr;
  TUpDown* ud_PenWidth = nullptr;
  TSpeedButton *btn_FrameTop = nullptr, *btn_FrameRight = nullptr, *btn_FrameLeft = nullptr, *btn_FrameBottom = nullptr;
  TButton* btn_SetAsDefault = nullptr;
  TLabel *lbl_PX = nullptr, *lbl_PY = nullptr, *lbl_PW = nullptr, *lbl_PH = nullptr;
  TLabel *lbl_MX = nullptr, *lbl_MY = nullptr, *lbl_MW = nullptr, *lbl_MH = nullptr;
  TZfdNumEdit *edt_PX = nullptr, *edt_PY = nullptr, *edt_PW = nullptr, *edt_PH = nullptr;
  TZfdNumEdit *edt_MX = nullptr, *edt_MY = nullptr, *edt_MW = nullptr, *edt_MH = nullptr;
  TLabel* lbl_Anchor = nullptr;
  TPaintBox* pb_Anchor = nullptr;

  // ---- state of the current drag
  QPoint StartPoint, CurrentPoint;
  bool Drawing = false, Moving = false, RubberBanding = false, ResizingElement = false, ResizingArea = false;
  int HandlePosition = -1;
  QPoint AreaPressPoint;  // screen point where an area resize stands
  TZDShape DrawnShape = zdsBox;
  QRect RubberRect;  // the rubber band drawn last (off screen when none)
  TBaseZDElement* HotElement = nullptr;
  bool Updating = false;
  int Anchor = 0;  // 0..8: column Anchor mod 3, row Anchor div 3

  TZDElements* Elements() const;
  TZDGrabHandle* AreaHandle(int i) const { return areaHandles_[size_t(i)].get(); }

  // ---- IZDDesigner
  void HandleMouseDown(TZDGrabHandle* handle, int x, int y) override;
  QPoint ScreenToDrawing(QPoint screen) override;
  QPoint ScreenToEditor(QPoint screen) override;
  void HandleMouseMove(TShiftState shift, int x, int y) override;
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  QWidget* GetParentHandle() override;
  void PlaceHandles(TCanvas* canvas) override;

  // ---- tools and the mouse
  TZDShape DetectShape(int x, int y) const;
  TZDShape ToolShape(int x, int y) const;
  void img_ShapeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void img_ShapeMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void img_ShapeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void img_ShapeMouseLeave(TObject* sender);
  void btn_ShapeClick(TObject* sender);
  // Adds whole grid steps to the area's size; false when nothing changed.
  bool ResizeArea(int dx, int dy);
  void FormKeyDown(TObject* sender, quint16& key, TShiftState shift);

  // ---- commands
  void btn_CutClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_PasteClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_SendToBackClick(TObject* sender);
  void btn_BringToFrontClick(TObject* sender);
  void btn_NewClick(TObject* sender);
  void btn_OpenClick(TObject* sender);
  void btn_SaveClick(TObject* sender);
  void btn_SelectClick(TObject* sender);
  // Yes to the discard question, or nothing to discard.
  bool ConfirmDiscard();
  // Writes the drawing as an exchange file ("تصوير خالي است!" when empty).
  void SaveToFile(const QString& fileName);
  // Reads an exchange file into the drawing; a file that is no drawing
  // raises SZDBadFile and leaves the drawing as it was.
  void LoadFromFile(const QString& fileName);
  // Asks for the file to open or to save; tests answer it themselves.
  virtual bool ChooseXMLFile(QString& fileName, bool save);

  // ---- style page
  void cb_BrushStyleChange(TObject* sender);
  void clb_BrushColorChange(TObject* sender);
  void edt_PenWidthChange(TObject* sender);
  void cb_PenStyleChange(TObject* sender);
  void clb_PenColorChange(TObject* sender);
  void btn_FrameClick(TObject* sender);
  void btn_SetAsDefaultClick(TObject* sender);
  // Samples of the style lists.
  static void cb_BrushStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect);
  static void cb_PenStyleDrawItem(QWidget* combo, TCanvas& canvas, int index, const QRect& rect);

  // ---- dimension page
  void ShowPosition();
  void ShowSize();
  void ApplyDimEdit(TZfdNumEdit* edit);
  void edt_DimExit(TObject* sender);
  void pb_AnchorPaint(TObject* sender);
  void pb_AnchorMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  static double PixelsToMM(int pixels);
  static int MMToPixels(double mm);

  void UpdateControls();
  void UpdatePasteButton();
  void FormShow(TObject* sender);
  void FormActivate(TObject* sender);
  // A modal window is hidden (Execute frees it), any other freed.
  void FormClose(TObject* sender, TCloseAction& action);

 private:
  void BuildWindow();
  void SetHotElement(TBaseZDElement* e);
  void LoadStyleFromDefaults();
  void EndDrag();
  std::array<std::unique_ptr<TZDGrabHandle>, 3> areaHandles_;
  std::set<TZfdNumEdit*> dimChanged_;
  std::unique_ptr<QObject> leaveFilter_;
};
