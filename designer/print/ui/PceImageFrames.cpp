/*
 * Implements two component editor pages, one for the picture of an image and one for the text of a
 * rich-text component. The picture page loads the component's picture into its own TPicture, which
 * the buttons clear, replace or edit and the paint box shows; the rich-text page keeps its working
 * text in the embedded edit control. Saving writes the working content to the component and
 * repaints it. The logo check, file choice and image editor are called through replaceable
 * function members, set to their defaults in the constructor.
 */
#include "designer/print/ui/PceImageFrames.h"

#include "client/ui/OrvaCltApp.h"
#include "designer/forms/ui/ImageEditor.h"
#include "designer/forms/ui/ImageFrame.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRRichText.h"
#include "report/ui/ZpdGraphics.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/RichEditFrame.h"

#include <QImageReader>
#include <QPainter>

using pce::l1;
using pce::u8;

VIVUR_DEFINE_CLASS(TpceImageContentFrame, TceFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceRichTextContentFrame, TceFrame, nullptr, [](auto&) {})

// ---- the picture page

TpceImageContentFrame::TpceImageContentFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), Picture(std::make_unique<TPicture>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  cb_UseCompanyLogo = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_UseCompanyLogo"));
  cb_UseCompanyLogo->SetCaption(u8("آرم شركت (در صورت وجود) جايگزين تصوير شود"));
  cb_UseCompanyLogo->SetBounds(10, 6, 460, 20);
  pnl_Image = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Image"));
  pnl_Image->SetBounds(200, 34, 270, 260);
  pnl_Image->SetBevelOuter(bvLowered);
  ptbx_Image = MakeControl<TPaintBox>(this, pnl_Image, QStringLiteral("ptbx_Image"));
  // The panel is 270 by 260, so this leaves two pixels on each side for the lowered bevel.
  ptbx_Image->SetBounds(2, 2, 266, 256);
  ptbx_Image->SetColor(clWhite);
  ptbx_Image->OnPaint = [this](TObject* s) { ptbx_ImagePaint(s); };
  auto button = [this](const char* name, const char* caption, int top) {
    auto* b = MakeControl<TButton>(this, this, l1(name));
    b->SetCaption(u8(caption));
    b->SetBounds(40, top, 140, 26);
    return b;
  };
  btn_Clear = button("btn_Clear", "پاك كردن", 34);
  btn_Load = button("btn_Load", "خواندن از فايل", 66);
  btn_EditPic = button("btn_EditPic", "ويرايش تصوير", 98);
  btn_Clear->OnClick = [this](TObject* s) { btn_ClearClick(s); };
  btn_Load->OnClick = [this](TObject* s) { btn_LoadClick(s); };
  btn_EditPic->OnClick = [this](TObject* s) { btn_EditPicClick(s); };

  // Every graphic format the platform reads, all of them first.
  OpenDialog = Create<TOpenDialog>(this);
  // Builds the filter from the formats the installed image plugins report. With just bmp and png
  // it would read "All (*.bmp *.png);;BMP (*.bmp);;PNG (*.png)", where ";;" separates the entries.
  QStringList patterns, filters;
  for (const QByteArray& f : QImageReader::supportedImageFormats()) {
    const QString ext = QString::fromLatin1(f);
    patterns << QStringLiteral("*.") + ext;
    filters << ext.toUpper() + QStringLiteral(" (*.") + ext + QLatin1Char(')');
  }
  OpenDialog->SetFilter(QStringLiteral("All (%1);;").arg(patterns.join(QLatin1Char(' '))) +
                        filters.join(QStringLiteral(";;")));
  OpenDialog->SetDefaultExt(QStringLiteral("bmp"));

  // The handlers test these function members before calling them, so an unset one is allowed: no
  // logo check counts as no logo, no file chooser as a cancelled choice, and no image editor as no
  // change.
  HasCompanyLogo = [] {
    TOrvaCltApp* app = OrvaCltApp();
    return app && app->HasCompanyLogo();
  };
  ChooseFile = [this] {
    OpenDialog->SetTitle(u8(SPceImageOpenTitle));
    return OpenDialog->Execute(Widget()) ? OpenDialog->FileName() : QString();
  };
  RunImageEditor = [](TPicture* picture) { return TImageEditor::Execute(picture, 0); };
}

TpceImageContentFrame::~TpceImageContentFrame() = default;

void TpceImageContentFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* image = dynamic_cast<TZpdImage*>(c);
  if (!image)
    return;
  // Without a company logo the option is hidden and shown as unchecked, whatever the component
  // holds. SaveToComponent makes the same test, so that forced unchecked state is not written
  // back.
  const bool logo = HasCompanyLogo && HasCompanyLogo();
  cb_UseCompanyLogo->SetVisible(logo);
  cb_UseCompanyLogo->SetChecked(logo && image->UseCompanyLogo());
  Picture->Assign(image->Picture());
  ptbx_Image->Invalidate();
}

void TpceImageContentFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* image = dynamic_cast<TZpdImage*>(c);
  if (!image)
    return;
  // Written only while the logo is on offer; otherwise the component keeps its own setting, which
  // the hidden check box does not reflect.
  if (HasCompanyLogo && HasCompanyLogo())
    image->SetUseCompanyLogo(cb_UseCompanyLogo->Checked());
  image->Picture()->Assign(Picture.get());
  image->Invalidate();
}

void TpceImageContentFrame::ptbx_ImagePaint(TObject*) {
  // Draws the background first, then either the centred "not set" text or the picture. Without a
  // canvas there is nothing to draw on.
  QPainter* p = ptbx_Image->Canvas();
  if (!p)
    return;
  const QRect box(0, 0, ptbx_Image->Width(), ptbx_Image->Height());
  p->fillRect(box, ColorToQColor(ptbx_Image->Color()));
  const QImage& image = Picture->Image();
  if (image.isNull()) {
    p->setPen(Qt::black);
    p->drawText(box, Qt::AlignCenter, u8(SPceImageNotSet));
    return;
  }
  p->drawImage(ImagePreviewRect(image.size(), box.size()), image);
}

// Empties the page's copy only; the component keeps its picture until the page is saved.
void TpceImageContentFrame::btn_ClearClick(TObject*) {
  Picture->SetData(QByteArray());
  ptbx_Image->Invalidate();
}

void TpceImageContentFrame::btn_LoadClick(TObject*) {
  const QString path = ChooseFile ? ChooseFile() : QString();
  if (path.isEmpty())
    return;
  // Raises for a file that does not read, leaving the copy as it was.
  LoadPictureFile(Picture.get(), path);
  // Not reached when loading raises, so the box goes on showing the unchanged copy.
  ptbx_Image->Invalidate();
}

// The editor gets the page's copy itself, not another duplicate, so a true result only calls for a
// repaint.
void TpceImageContentFrame::btn_EditPicClick(TObject*) {
  if (RunImageEditor && RunImageEditor(Picture.get()))
    ptbx_Image->Invalidate();
}

// ---- the rich-text page

TpceRichTextContentFrame::TpceRichTextContentFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  RichEditFrame = MakeControl<TRichEditFrame>(this, this, QStringLiteral("RichEditFrame"));
  RichEditFrame->SetAlign(alClient);
}

void TpceRichTextContentFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* text = dynamic_cast<TZpdRichText*>(c);
  if (!text)
    return;
  // An empty byte array is not an RTF document, so it is shown by setting empty plain text instead
  // of passing it to the RTF reader. Setting the text also removes what an earlier load left in
  // the edit.
  const QByteArray rtf = text->Rtf();
  if (rtf.isEmpty())
    RichEditFrame->RichEdit()->SetText(QString());
  else
    RichEditFrame->RichEdit()->SetRtfText(rtf);
}

void TpceRichTextContentFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* text = dynamic_cast<TZpdRichText*>(c);
  if (!text)
    return;
  text->SetRtf(RichEditFrame->RichEdit()->RtfText());
  text->Invalidate();
}
