// The image editor: the modal window in which the picture of an image
// control, a data-aware picture field or a print template's picture is
// edited. The picture is decoded once into an uncompressed working bitmap;
// rotating, mirroring, resizing, cropping, recompressing and reducing its
// colours work on that bitmap, and it is encoded again in the chosen format
// (bitmap, JPEG or GIF) only to show its size and when it is stored.
//
//   if (TImageEditor::Execute(picture, maxSizeKB)) store(picture);
//
// Every refusal (an unsupported format or pixel layout, too large a
// picture) is raised before anything changes.
#pragma once

#include "core/ui/ColorReduction.h"
#include "core/ui/DIBitmap.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TRadioGroup;
class TScrollBox;
class TSpinEdit;
class TToolBar;
class TToolButton;
class TTrackBar;
class TImageEditor;

inline constexpr char SImageEditorCaption[] = "ويرايشگر تصوير";
inline constexpr char SImageEditorNoPicture[] = "تصويري براي ويرايش وجود ندارد.";
inline constexpr char SImageEditorFormats[] = "فقط تصويرهاي Bitmap يا JPEG يا GIF قابل ويرايش ميباشند.";
inline constexpr char SImageEditorPixelFormat[] = "تراکم پيکسلهاي اين تصوير قابل قبول نميباشد.";
inline constexpr char SImageEditorZoomRange[] = "درصد بزرگنمايي بايد عددي بين 10 تا 1000 باشد.";
inline constexpr char SImageEditorQualityJpegOnly[] =
    "تغيير كيفيت، فقط براي تصاوير با فرمت JPEG ميسر است. \nبراي استفاده از اين امکان، ابتدا تصوير را به فرمت JPEG "
    "تبديل کنيد.";
inline constexpr char SImageEditorTooLarge[] = "اندازه تصوير بيش از حد قابل قبول ميباشد.";
inline constexpr char SImageEditorSizeLimit[] =
    "ابعاد تصوير جديد بيش از حد مجاز است: حداكثر %1 پيكسل در هر طرف و %2 ميليون پيكسل در كل.";

// Rotation and mirroring on the rows of a bitmap of 1, 4, 8, 16, 24 or 32
// bits (and custom 16-bit layouts), keeping its format and palette; other
// layouts raise SImageEditorPixelFormat.
TDIBitmap RotateBitmap(const TDIBitmap& source, bool clockwise);
TDIBitmap FlipBitmapHorizontal(const TDIBitmap& source);
TDIBitmap FlipBitmapVertical(const TDIBitmap& source);
// The size label's text: above 102399 bytes the size div 1024 and " KB",
// else the size and " bytes"; `large` tells which.
QString ImageSizeText(qint64 bytes, bool* large = nullptr);
// Raises the size message when a picture of `bytes` exceeds a positive
// limit of `maxSizeKB`.
void CheckPictureSize(qint64 bytes, int maxSizeKB);
// The bitmap stretched to a new size without smoothing, format and palette
// kept; a size the decoder would refuse raises SImageEditorSizeLimit.
TDIBitmap StretchBitmap(const TDIBitmap& source, qint64 width, qint64 height);

enum class TImageClass { Bitmap, JPEG, GIF };
// The class a picture names ("TBitmap", "TJPEGImage", "TGIFImage"); any
// other raises SImageEditorFormats.
TImageClass GraphicClassOf(const QString& graphicClass);

class TCustomZoomForm : public TForm {
  VIVUR_CLASS(TCustomZoomForm)
 public:
  explicit TCustomZoomForm(TComponent* owner);
  TEdit* edt_ZoomBy = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;
  static bool Execute(int& zoom);
  // Refuses to close with OK on anything but a whole number 10 .. 1000.
  void FormCloseQuery(TObject* sender, bool& canClose);
  int Zoom() const;
};

// The panels share their foot of buttons: preview (or apply), apply, cancel.
class TImageEditPanel : public TPanel {
  VIVUR_CLASS(TImageEditPanel)
 public:
  TImageEditPanel(TComponent* owner, TImageEditor* editor);
  TImageEditor* Editor;
  TButton *btn_Preview = nullptr, *btn_Apply = nullptr, *btn_Cancel = nullptr, *btn_EstFileSize = nullptr;
  TLabel* lbl_EstFileSize = nullptr;
  TDIBitmap Original;  // the working bitmap when the panel opened
  virtual void btn_ActionClick(TObject* sender);
  // The working bitmap the panel's settings make.
  virtual TDIBitmap Result() const { return Original; }
  // What the panel's preview and apply do: the result becomes the working
  // bitmap.
  virtual void Preview();
  virtual void Cancel();
  // Shows the encoded size of the result, changing nothing.
  void btn_EstFileSizeClick(TObject* sender);
  void Close();

 protected:
  void AddButtons(int top, bool estimate);
};

class TResizeFrame : public TImageEditPanel {
  VIVUR_CLASS(TResizeFrame)
 public:
  TResizeFrame(TComponent* owner, TImageEditor* editor);
  TRadioGroup* rg_ResizeKind = nullptr;
  TCheckBox* cb_KeepRatio = nullptr;
  TEdit *edt_HorizontalSize = nullptr, *edt_VerticalSize = nullptr;
  TLabel *lbl_HorizontalUnit = nullptr, *lbl_VerticalUnit = nullptr, *lbl_OrgDimValues = nullptr;
  void Start();
  TDIBitmap FillByResize() const;
  TDIBitmap Result() const override { return FillByResize(); }
  void edt_HorizontalSizeChange(TObject* sender);
  void edt_VerticalSizeChange(TObject* sender);
  void rg_ResizeKindClick(TObject* sender);

 private:
  void follow(TEdit* edited, TEdit* other, bool horizontal);
  bool following_ = false;
};

// The crop selection: a rectangle in the shown picture's pixels with its
// eight handles (0 top, 1 bottom, 2 right, 3 left, 4 top left, 5 top
// right, 6 bottom left, 7 bottom right).
class TCropUtil {
 public:
  explicit TCropUtil(TImageEditor* editor) : editor_(editor) {}
  bool Visible = false;
  QRect Selection;  // screen pixels of the shown (zoomed) picture
  void SelectWhole();
  // The handle under a point (-1 none, 8 the interior).
  int HitTest(QPoint p) const;
  // Moves the edges of a handle (or the whole rectangle for 8) by a delta.
  void Drag(int handle, QPoint delta);
  // The selection in image pixels.
  QRect ImageRect() const;
  // The shown picture, which the selection stays inside.
  QRect Area() const;
  TDIBitmap Crop() const;
  static constexpr int kHandle = 8;

 private:
  QSize shown() const;
  int step() const;
  TImageEditor* editor_;
};

class TCropFrame : public TImageEditPanel {
  VIVUR_CLASS(TCropFrame)
 public:
  TCropFrame(TComponent* owner, TImageEditor* editor);
  TSpinEdit *sedt_Width = nullptr, *sedt_Height = nullptr, *sedt_Left = nullptr, *sedt_Top = nullptr;
  TLabel* lbl_OrgDimValues = nullptr;
  void Start();
  void ShowSelection();
  TDIBitmap Result() const override;
  void Preview() override;
  void btn_ActionClick(TObject* sender) override;
  void Cancel() override;
  void sedt_DimChange(TObject* sender);

 private:
  bool showing_ = false;
};

class TCompressionFrame : public TImageEditPanel {
  VIVUR_CLASS(TCompressionFrame)
 public:
  TCompressionFrame(TComponent* owner, TImageEditor* editor);
  TTrackBar* tb_CompQuality = nullptr;
  TCheckBox* cb_GrayScale = nullptr;
  TLabel *lbl_Quality = nullptr, *lbl_OrgSizeValue = nullptr;
  void Start();
  void Recompress();
  void Preview() override { Recompress(); }
  void Cancel() override;
  void tb_CompQualityChange(TObject* sender);

 private:
  int quality_ = 90;
  bool qualityUnknown_ = true;
  TImageClass format_ = TImageClass::JPEG;
  bool starting_ = false;
};

class TReduceColorsFrame : public TImageEditPanel {
  VIVUR_CLASS(TReduceColorsFrame)
 public:
  TReduceColorsFrame(TComponent* owner, TImageEditor* editor);
  TComboBox *cb_ColorReduction = nullptr, *cb_DitherMode = nullptr;
  void Start();
  void ApplyReduction();
  void Preview() override { ApplyReduction(); }
};

class TImageEditor : public TForm {
  VIVUR_CLASS(TImageEditor)
 public:
  explicit TImageEditor(TComponent* owner);
  ~TImageEditor() override;

  // Edits the picture; true (and the picture rewritten) on OK. A positive
  // limit keeps the window open while the encoded picture is larger.
  static bool Execute(TPicture* picture, int maxSizeKB);

  TToolBar* tb_EditImage = nullptr;
  TToolButton *tb_Refresh = nullptr, *tb_Load = nullptr, *tb_Save = nullptr, *tb_RotateRight = nullptr,
              *tb_RotateLeft = nullptr, *tb_FlipHorz = nullptr, *tb_FlipVert = nullptr, *tb_ZoomIn = nullptr,
              *tb_ZoomOut = nullptr, *tb_Zoom = nullptr, *tb_CopyClipBoard = nullptr, *tb_PasteClipBoard = nullptr,
              *tb_Clear = nullptr, *tb_Convert = nullptr, *tb_Resize = nullptr, *tb_Crop = nullptr,
              *tb_ChangeQuality = nullptr, *tb_ReduceColors = nullptr;
  TPopupMenu *ddm_Zoom = nullptr, *ddm_Convert = nullptr, *pm_Image = nullptr;
  TMenuItem *mi_ZoomActualSize = nullptr, *mi_FitWidth = nullptr, *mi_FitHeight = nullptr, *mi_FitImageZoom = nullptr,
            *mi_CustomZoom = nullptr, *mi_C2Bitmap = nullptr, *mi_C2Jpg = nullptr, *mi_C2Gif = nullptr;
  TScrollBox* sb_Image = nullptr;
  TImage* MainImage = nullptr;
  TPanel *pnl_Inf = nullptr, *pnl_Bottom = nullptr;
  TResizeFrame* ResizeFrame = nullptr;
  TCompressionFrame* CompressionFrame = nullptr;
  TCropFrame* CropFrame = nullptr;
  TReduceColorsFrame* ReduceColorsFrame = nullptr;
  TLabel *lbl_ImgSize = nullptr, *lbl_ImgDim = nullptr, *lbl_Zoom = nullptr, *lbl_FileFormat = nullptr;
  TButton *btn_Save = nullptr, *btn_Cancel = nullptr;
  TCropUtil Cropper{this};

  TDIBitmap Bitmap, InitialBitmap;
  TImageClass Format = TImageClass::Bitmap, InitialFormat = TImageClass::Bitmap;
  int Zoom = 100;
  int Quality = 90;
  bool QualityUnknown = true;
  int MaxSizeKB = 0;

  bool HasImage() const { return !Bitmap.Empty(); }
  void LoadFromPicture(TPicture* picture);
  void StoreToPicture(TPicture* picture) const;
  // Takes the graphic class a picture names; raises SImageEditorFormats
  // for any but bitmap, JPEG and GIF.
  void SetGraphicClass(const QString& graphicClass);
  qint64 EncodedSize() const { return EncodedSize(Bitmap); }
  qint64 EncodedSize(const TDIBitmap& bitmap) const;
  // The bitmap in the current format; JPEG at `jpegQuality`, or at the
  // chosen quality (90 while unknown) for -1.
  QByteArray Encode(const TDIBitmap& bitmap, int jpegQuality = -1) const;
  void SetImageSize(TLabel* label, const TDIBitmap& bitmap) const;
  // Replaces the working bitmap and refreshes the view and labels.
  void SetBitmap(TDIBitmap bitmap);
  void SetFormat(TImageClass format);
  void SetZoom(int value);
  void RefreshView();
  void RefreshLabels();
  void RotatePic(bool clockwise);
  void FlipHorizontal();
  void FlipVertical();
  void EnableTools(bool enable);
  void OpenPanel(TImageEditPanel* panel);
  TImageEditPanel* OpenedPanel() const;
  // False (with the message raised) while the picture exceeds MaxSizeKB.
  void CheckMaxSize() const;

  void FormKeyDown(TObject* sender, quint16& key, TShiftState shift);
  void FormCloseQuery(TObject* sender, bool& canClose);
  void MainImageMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void MainImageMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void MainImageMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void MainImageDblClick(TObject* sender) { tb_LoadClick(sender); }
  void tb_RefreshClick(TObject* sender);
  void tb_LoadClick(TObject* sender);
  void tb_SaveClick(TObject* sender);
  void tb_RotateRightClick(TObject*) { RotatePic(true); }
  void tb_RotateLeftClick(TObject*) { RotatePic(false); }
  void tb_FlipHorzClick(TObject*) { FlipHorizontal(); }
  void tb_FlipVertClick(TObject*) { FlipVertical(); }
  void tb_ZoomInClick(TObject*) { SetZoom(Zoom + 20); }
  void tb_ZoomOutClick(TObject*) { SetZoom(Zoom - 20); }
  void tb_CopyClipBoardClick(TObject* sender);
  void tb_PasteClipBoardClick(TObject* sender);
  void tb_ClearClick(TObject* sender);
  void tb_ResizeClick(TObject* sender);
  void tb_CropClick(TObject* sender);
  void tb_ChangeQualityClick(TObject* sender);
  void tb_ReduceColorsClick(TObject* sender);
  void mi_ZoomActualSizeClick(TObject*) { SetZoom(100); }
  void mi_FitWidthClick(TObject* sender);
  void mi_FitHeightClick(TObject* sender);
  void mi_FitImageZoomClick(TObject* sender);
  void mi_CustomZoomClick(TObject* sender);
  void mi_C2BitmapClick(TObject* sender);
  void mi_C2JpgClick(TObject* sender);
  void mi_C2GifClick(TObject* sender);

 private:
  void fit(bool width, bool height);
  QPoint dragFrom_;
  int dragHandle_ = -1;
  bool dragging_ = false;
};

// Makes the data-aware picture's editing item open the image editor.
void InstallImageEditor();
