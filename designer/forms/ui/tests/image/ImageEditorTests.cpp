// The image editor: rotation and mirroring on the rows of every supported
// pixel layout, colour reduction and packing, the size label and limit,
// zoom, the panels, the pictures it stores (read back by an independent
// reader, Pillow) and the callers that open it.
#include "designer/forms/ui/ImageEditor.h"

#include "controls/ZfdDBImage.h"
#include "designer/forms/ui/ImageFrame.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/TrackBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {

// The stored value of a pixel: its palette index, or its bytes.
quint32 Raw(const TDIBitmap& b, int x, int y) {
  // Values are compared as stored rather than as colours, so a wrong palette index or swapped
  // channel bytes shows up even where the colours would look alike.
  const uchar* row = b.ScanLine(y);
  switch (b.PixelFormat()) {
    // The leftmost pixel is the highest bit: x = 9 reads byte 1 and shifts by 6.
    case pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    // Two pixels share a byte, the even x in the high half and the odd x in the low half.
    case pf4bit: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    default: {
      quint32 v = 0;
      const int n = b.BitCount() / 8;
      // Whole-byte layouts are put together low byte first, so a 24-bit pixel at x = 2 reads bytes
      // 6, 7 and 8 of the row.
      for (int i = 0; i < n; ++i)
        v |= quint32(row[x * n + i]) << (8 * i);
      return v;
    }
  }
}

// A bitmap whose pixels all differ as far as the layout allows.
TDIBitmap Numbered(TPixelFormat f, int w, int h) {
  // Indexed layouts get a full palette (2, 16 or 256 entries); the others keep it empty. The
  // entries differ from one another, so a palette that was reordered would compare unequal.
  QVector<QRgb> palette;
  if (f == pf1bit || f == pf4bit || f == pf8bit)
    for (int i = 0; i < (1 << PixelFormatBits(f)); ++i)
      palette << qRgb(i, 255 - i, i / 2);
  // The packed branches below OR their bits into the row, so they count on a new bitmap starting
  // with zero bytes.
  TDIBitmap b(w, h, f, palette);
  const int bits = b.BitCount();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Multiplying by an odd number modulo 2^32 is one to one, so pixels with different positions
      // get different values of v. The + 1 keeps the first pixel from being 0. Narrow layouts take
      // just a few bits of v, so their pixels repeat.
      const quint32 v = quint32(y * w + x + 1) * 2654435761u;
      uchar* row = b.ScanLine(y);
      if (bits == 1)
        row[x >> 3] |= uchar(((v >> 7) & 1) << (7 - (x & 7)));
      else if (bits == 4)
        row[x >> 1] |= uchar(((v >> 5) & 15) << ((x & 1) ? 0 : 4));
      else
        for (int i = 0; i < bits / 8; ++i)
          row[x * bits / 8 + i] = uchar(v >> (8 * i + 3));
    }
  return b;
}

// Red grows with x, green with y and blue with both, so a moved or mirrored picture differs from
// its source. The result depends on the size alone, which lets a test call this again for the
// expected pixels.
QImage Colours(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) * 255 / (w + h)));
  return img;
}

// An editor holding a picture, not shown.
struct HeldImageEditor {
  // Owned here and freed by the destructor. The default picture is 200 × 100, and the zoom, resize
  // and crop tests calculate with these sides.
  TImageEditor* e = Create<TImageEditor>(nullptr);
  explicit HeldImageEditor(const TDIBitmap& b = TDIBitmap::FromImage(Colours(200, 100))) { e->SetBitmap(b); }
  ~HeldImageEditor() { e->Free(); }
  // This covers plain member access. Calls through a pointer to member need the raw pointer, as in
  // (ed.e->*op)(nullptr), because ->* is a separate operator.
  TImageEditor* operator->() const { return e; }
};

// Runs the script with -c, so the first of args reaches it as sys.argv[1]. It reports failure
// through the returned text, which then fails the caller's comparison.
QString RunPython(const QString& script, const QStringList& args) {
  QProcess p;
  // The Debian interpreter, whose packages (python3-pil) the list installs.
  p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
  // Waits for at most a minute. The call also returns false when the interpreter could not be
  // started, so that case gives the same text.
  if (!p.waitForFinished(60000))
    return QStringLiteral("python3 did not finish");
  // Error output is joined to the normal output, so a Python traceback appears in the failed
  // comparison instead of an empty string.
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Collects the messages the program would show.
struct ShownMessages {
  QStringList Messages;
  ShownMessages() {
    SetShowExceptionHandler([this](const Exception& e) { Messages << e.message(); });
  }
  // The handler holds this object's address, so it has to be taken out before the object goes.
  ~ShownMessages() { SetShowExceptionHandler(nullptr); }
};

// A failed import prints a traceback, which is not equal to "ok", so a missing package and a
// missing interpreter both give false.
bool PillowReady() { return RunPython(QStringLiteral("import PIL; print('ok')"), {}) == QLatin1String("ok"); }

}  // namespace

// ---- rows

TEST(ImageRows, RotationAndMirroringMovePixelsInEveryLayout) {
  // The widths include rows that end inside a byte: 10 pixels of 1 bit leave 6 bits over, 33 use
  // one bit of a fifth byte, and 5 pixels of 4 bits leave half a byte.
  struct Case {
    TPixelFormat format;
    int w, h;
  } cases[] = {{pf1bit, 10, 3}, {pf1bit, 33, 7},  {pf4bit, 5, 3},  {pf4bit, 8, 9},    {pf8bit, 7, 5},
               {pf16bit, 6, 4}, {pfCustom, 3, 5}, {pf24bit, 3, 2}, {pf24bit, 37, 35}, {pf32bit, 9, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << c.w << " x " << c.h);
    const TDIBitmap s = Numbered(c.format, c.w, c.h);
    const TDIBitmap cw = RotateBitmap(s, true), acw = RotateBitmap(s, false);
    const TDIBitmap fh = FlipBitmapHorizontal(s), fv = FlipBitmapVertical(s);
    for (const TDIBitmap* d : {&cw, &acw, &fh, &fv}) {
      EXPECT_EQ(d->PixelFormat(), c.format);
      EXPECT_EQ(d->Palette(), s.Palette());
    }
    // A turn swaps the sides. These checks stop the test on a mismatch, because the loop below
    // would otherwise read positions outside the result.
    ASSERT_EQ(cw.Width(), c.h);
    ASSERT_EQ(cw.Height(), c.w);
    ASSERT_EQ(acw.Width(), c.h);
    // One flag gathers all pixels of a case, so a broken layout is reported once and not once for
    // each pixel.
    bool moved = true;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const quint32 v = Raw(s, x, y);
        // Clockwise, (x, y) goes to (h - 1 - y, x); the other way it goes to (y, w - 1 - x). In
        // the 10 × 3 case the pixel (0, 0) lands at (2, 0) and at (0, 9).
        moved = moved && Raw(cw, c.h - 1 - y, x) == v && Raw(acw, y, c.w - 1 - x) == v &&
                Raw(fh, c.w - 1 - x, y) == v && Raw(fv, x, c.h - 1 - y) == v;
      }
    EXPECT_TRUE(moved);
    // Four turns, or two mirrors, give the very rows back (padding included).
    EXPECT_TRUE(RotateBitmap(RotateBitmap(cw, true), true) == RotateBitmap(s, false));
    EXPECT_TRUE(FlipBitmapHorizontal(fh) == s);
    EXPECT_TRUE(FlipBitmapVertical(fv) == s);
  }
}

TEST(ImageRows, KnownSmallPictures) {
  // 3 × 2, 24 bits, clockwise: the top row is the former left column read
  // from the bottom up.
  QImage img(3, 2, QImage::Format_RGB32);
  // The red values number the pixels: 1 2 3 in the upper row, 4 5 6 in the lower. Turned clockwise
  // the rows must read 4 1, 5 2 and 6 3.
  const QRgb px[2][3] = {{qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0)}, {qRgb(4, 0, 0), qRgb(5, 0, 0), qRgb(6, 0, 0)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      img.setPixel(x, y, px[y][x]);
  // The conversion to RGB888 is what gives the 24-bit layout checked next.
  TDIBitmap b = TDIBitmap::FromImage(img.convertToFormat(QImage::Format_RGB888));
  ASSERT_EQ(b.PixelFormat(), pf24bit);
  const TDIBitmap r = RotateBitmap(b, true);
  ASSERT_EQ(QSize(r.Width(), r.Height()), QSize(2, 3));
  EXPECT_EQ(r.Pixel(0, 0), px[1][0]);
  EXPECT_EQ(r.Pixel(1, 0), px[0][0]);
  EXPECT_EQ(r.Pixel(0, 2), px[1][2]);

  // 1 bit, width 10: pixel 0 goes to pixel 9 inside the packed bits.
  TDIBitmap mono(10, 1, pf1bit, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
  // 0x80 sets the leftmost pixel alone.
  mono.ScanLine(0)[0] = 0x80;
  const TDIBitmap m = FlipBitmapHorizontal(mono);
  EXPECT_EQ(m.ScanLine(0)[0], 0x00);
  // Pixel 9 is the second bit of byte 1, counted from the top, hence 0x40.
  EXPECT_EQ(m.ScanLine(0)[1], 0x40);
  // Ten pixels need two bytes; the row is padded to four.
  EXPECT_EQ(m.Stride(), 4);
}

TEST(ImageRows, OtherLayoutsAreRefusedAndNothingChanges) {
  HeldImageEditor ed(TDIBitmap::FromImage(Colours(8, 4).convertToFormat(QImage::Format_RGB555)));
  ASSERT_EQ(ed->Bitmap.PixelFormat(), pf15bit);
  const TDIBitmap before = ed->Bitmap;
  // The four commands are run through member pointers on the same editor, so a partial change made
  // by one of them would still be seen by the comparison after the loop.
  for (auto op : {&TImageEditor::tb_RotateRightClick, &TImageEditor::tb_RotateLeftClick,
                  &TImageEditor::tb_FlipHorzClick, &TImageEditor::tb_FlipVertClick}) {
    try {
      (ed.e->*op)(nullptr);
      ADD_FAILURE() << "a 15-bit picture was turned";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message().toStdString(), SImageEditorPixelFormat);
    }
  }
  EXPECT_TRUE(ed->Bitmap == before);
}

TEST(ImageRows, PackingIndicesIntoOneOrFourBits) {
  // All palette entries are the same colour, because packing is judged here by the indices and by
  // the palette's size.
  TDIBitmap b(11, 2, pf8bit, QVector<QRgb>(256, qRgb(9, 9, 9)));
  const uchar row[11] = {1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1};
  memcpy(b.ScanLine(0), row, 11);
  // OptimizeBitmap changes its argument, so each packing works on a copy and b stays at 8 bits for
  // the next one.
  TDIBitmap one = b;
  OptimizeBitmap(one, 1);
  EXPECT_EQ(one.PixelFormat(), pf1bit);
  EXPECT_EQ(one.Palette().size(), 2);
  // The first eight indices, 1 0 1 1 0 0 0 1, read as bits from the top give 0xB1; the last three,
  // 1 0 1, give 0xA0.
  EXPECT_EQ(one.ScanLine(0)[0], 0xB1);
  EXPECT_EQ(one.ScanLine(0)[1], 0xA0) << "positions past the row's end are 0";
  for (int i = 0; i < 11; ++i)
    b.ScanLine(1)[i] = uchar(i);
  TDIBitmap four = b;
  OptimizeBitmap(four, 4);
  EXPECT_EQ(four.PixelFormat(), pf4bit);
  EXPECT_EQ(four.Palette().size(), 16);
  // Indices 0 and 1 share the first byte, with the left pixel in the high half.
  EXPECT_EQ(four.ScanLine(1)[0], 0x01);
  // The eleventh pixel has index 10 and stands alone in byte 5: its high half is A and the unused
  // low half is 0.
  EXPECT_EQ(four.ScanLine(1)[5], 0xA0);
  // Nothing for colour bitmaps; 2 bits is no layout.
  TDIBitmap colour = TDIBitmap::FromImage(Colours(4, 4));
  const TDIBitmap kept = colour;
  OptimizeBitmap(colour, 4);
  EXPECT_TRUE(colour == kept);
  // b is still an 8-bit bitmap here, so the exception comes from the bit count asked for and not
  // from the layout of the bitmap.
  EXPECT_THROW(OptimizeBitmap(b, 2), Exception);
}

// ---- colours

TEST(ImageColours, EveryReductionGivesItsPaletteAndBitCount) {
  HeldImageEditor ed(TDIBitmap::FromImage(Colours(64, 48).convertToFormat(QImage::Format_RGB888)));
  TReduceColorsFrame* f = ed->ReduceColorsFrame;
  ed->tb_ReduceColorsClick(nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(ed->tb_Resize->Enabled()) << "an open panel disables the tools";
  struct Case {
    const char* entry;
    TPixelFormat format;
    int palette;
  } cases[] = {{"سياه و سفيد", pf1bit, 2},      {"طيف خاکستري 256 رنگ", pf8bit, 256},
               {"256 رنگ ويندوز", pf8bit, 256}, {"16 رنگ", pf4bit, 16},
               {"256 رنگ", pf8bit, 256},        {"بدون تغيير", pf24bit, 0}};
  // The last case expects 24 bits and no palette after previews that left 1, 4 and 8-bit pictures.
  // It can hold only if a preview starts from the picture kept when the panel opened, not from the
  // preview before it.
  for (const Case& c : cases)
    for (int dither = 0; dither < 7; ++dither) {
      SCOPED_TRACE(testing::Message() << c.entry << ", dithering " << dither);
      // The entry is found by its text, so the cases do not depend on the order of the list.
      f->cb_ColorReduction->SetItemIndex(f->cb_ColorReduction->Items()->IndexOf(u8(c.entry)));
      f->cb_DitherMode->SetItemIndex(dither);
      // One handler serves the panel's buttons and tells them apart by the sender. Preview leaves
      // the panel open for the next round.
      f->btn_ActionClick(f->btn_Preview);
      EXPECT_EQ(ed->Bitmap.PixelFormat(), c.format);
      EXPECT_EQ(ed->Bitmap.Palette().size(), c.palette);
    }
  // Error diffusion spreads the error: a mid grey in black and white comes
  // out about half white, where the nearest colour makes it all one.
  QImage grey(40, 40, QImage::Format_RGB32);
  grey.fill(qRgb(128, 128, 128));
  const TDIBitmap g = TDIBitmap::FromImage(grey);
  for (int dither = 0; dither < 7; ++dither) {
    const TDIBitmap bw = ReduceColors(g, rmBlackWhite, TDitherMode(dither));
    // The picture has 1600 pixels and 128 of 255 is just over half, so about 800 should turn
    // white. The tolerance of 80 is 5 percent of all pixels and leaves room for the differences
    // between the dithering methods.
    int white = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        white += bw.Pixel(x, y) == qRgb(255, 255, 255);
    if (dither == 0)
      EXPECT_TRUE(white == 0 || white == 1600);
    else
      EXPECT_NEAR(white, 800, 80) << "dithering " << dither;
  }
  // Cancel has to undo the whole series of previews at once and give the tools back.
  f->btn_ActionClick(f->btn_Cancel);
  EXPECT_TRUE(ed->Bitmap == f->Original);
  EXPECT_TRUE(ed->tb_Resize->Enabled());
}

// ---- size label and limit

TEST(ImageSize, LabelAndLimitAtTheirBoundaries) {
  struct Case {
    qint64 bytes;
    const char* text;
    bool large;
  } cases[] = {
      {0, "0 bytes", false}, {102399, "102399 bytes", false}, {102400, "100 KB", true}, {204900, "200 KB", true}};
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so the check fails if the function does not
    // write the flag.
    bool large = !c.large;
    // Below 102400 the label counts bytes, from there on whole kilobytes rounded down: 204900 /
    // 1024 is 200.09 and shows as 200 KB.
    EXPECT_EQ(ImageSizeText(c.bytes, &large).toStdString(), c.text);
    EXPECT_EQ(large, c.large) << c.bytes;
  }
  // A limit of 100 KB takes exactly 102400 bytes.
  EXPECT_NO_THROW(CheckPictureSize(102400, 100));
  try {
    CheckPictureSize(102401, 100);
    ADD_FAILURE() << "102401 bytes passed a 100 KB limit";
  } catch (const Exception& e) {
    // Both sizes come to 100 whole kilobytes, so the byte counts in brackets are what tells the
    // user that the picture is one byte too large.
    EXPECT_EQ(e.message().toStdString(), std::string(SImageEditorTooLarge) +
                                             "\n\nحداكثر اندازه قابل قبول: 100KB (102400Bytes)\n"
                                             "اندازه تصوير: 100KB (102401Bytes)");
  }
  EXPECT_NO_THROW(CheckPictureSize(1 << 30, 0)) << "no limit";
  // The label of a small picture is blue, of a large one bold red.
  HeldImageEditor small(TDIBitmap::FromImage(Colours(20, 20)));
  EXPECT_EQ(small->lbl_ImgSize->Font()->Color(), clBlue);
  HeldImageEditor large(TDIBitmap::FromImage(Colours(200, 200).convertToFormat(QImage::Format_RGB888)));
  // A row of 200 pixels takes 600 bytes, so the picture has 120000 bytes of pixels, or 117 KB when
  // rounded down. That is past the 100 KB where the label changes.
  EXPECT_EQ(large->lbl_ImgSize->GetText().toStdString(), "117 KB");
  EXPECT_EQ(large->lbl_ImgSize->Font()->Color(), clRed);
  EXPECT_TRUE(large->lbl_ImgSize->Font()->Style() & (1u << fsBold));
}

// ---- zoom

TEST(ImageZoom, BoundsAndTheCustomZoomDialog) {
  HeldImageEditor ed;
  // Starting just below the upper bound makes one step run into it, so the zoom must stop at 1000.
  // The step down from 20 does the same for the lower bound of 10.
  ed->SetZoom(990);
  ed->tb_ZoomInClick(nullptr);
  EXPECT_EQ(ed->Zoom, 1000);
  ed->SetZoom(20);
  ed->tb_ZoomOutClick(nullptr);
  EXPECT_EQ(ed->Zoom, 10);
  EXPECT_EQ(ed->lbl_Zoom->GetText().toStdString(), "10 % ");
  EXPECT_EQ(ed->MainImage->Picture()->Image().size(), QSize(20, 10)) << "the view is zoomed";
  EXPECT_EQ(ed->Bitmap.Width(), 200) << "the working bitmap is not";
  // The fits, taken after the scroll bars settled.
  ed->Show();
  const struct {
    void (TImageEditor::*fit)(TObject*);
    bool width, height;
  } fits[] = {{&TImageEditor::mi_FitWidthClick, true, false},
              {&TImageEditor::mi_FitHeightClick, false, true},
              {&TImageEditor::mi_FitImageZoomClick, true, true}};
  for (const auto& f : fits) {
    (ed.e->*f.fit)(nullptr);
    // Read after the fit, since scroll bars that come or go with the new zoom change the client
    // area.
    const QRect client = ed->sb_Image->ClientRect();
    // Starts at the largest zoom allowed; each fitted side can then lower it. With a client area
    // of 500 × 300, the width gives 250 and the height 300, so fitting both gives 250.
    int expected = 1000;
    if (f.width)
      expected = std::min(expected, client.width() * 100 / 200);
    if (f.height)
      expected = std::min(expected, client.height() * 100 / 100);
    EXPECT_EQ(ed->Zoom, expected) << f.width << f.height;
  }
  ed->mi_ZoomActualSizeClick(nullptr);
  EXPECT_EQ(ed->Zoom, 100);
  // With the picture cleared, zooming in has to leave the 100 set just before.
  ed->tb_ClearClick(nullptr);
  ed->tb_ZoomInClick(nullptr);
  EXPECT_EQ(ed->Zoom, 100) << "no picture, no zoom";

  HeldImageEditor custom;
  ShownMessages shown;
  ModalSteps steps;
  // The step has to be queued before the dialog is opened, because mi_CustomZoomClick does not
  // return until the dialog has closed.
  steps.Then([&](TCustomForm* f) {
    auto* z = dynamic_cast<TCustomZoomForm*>(f);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->edt_ZoomBy->GetText(), QStringLiteral("۱۰۰"));
    // Each answer is given once the dialog has judged the one before.
    const QStringList answers = {QStringLiteral("5"), QStringLiteral("1001"), QStringLiteral("abc"), QString(),
                                 QStringLiteral("۲۵۰")};
    // The timers fire 30 ms apart inside the dialog's own event loop. They have the dialog as
    // context, so those still waiting are dropped if it is destroyed early.
    for (int i = 0; i < answers.size(); ++i)
      QTimer::singleShot(30 * i, z, [z, i, answer = answers[i]] {
        // The first answer has no refusal before it, so there is nothing to check yet.
        if (i > 0) {
          EXPECT_TRUE(z->Visible()) << "a refused zoom keeps the dialog open";
        }
        z->edt_ZoomBy->SetText(answer);
        z->btn_OK->Click();
      });
  });
  custom->mi_CustomZoomClick(nullptr);
  // The last answer, typed in Persian digits, is read as a number and accepted.
  EXPECT_EQ(custom->Zoom, 250);
  // The first four answers fail: one below 10, one above 1000, one that is no number and one that
  // is empty. Each must give one message.
  ASSERT_EQ(shown.Messages.size(), 4);
  EXPECT_EQ(shown.Messages[0].toStdString(), SImageEditorZoomRange);
}

// ---- panels

TEST(ImagePanels, QualityPanelCancelsToWhereItOpened) {
  HeldImageEditor ed;
  // Opened by the conversion: Cancel gives the bitmap format back.
  ed->mi_C2JpgClick(nullptr);
  EXPECT_EQ(ed->Format, TImageClass::JPEG);
  EXPECT_TRUE(ed->CompressionFrame->Visible());
  EXPECT_EQ(ed->CompressionFrame->tb_CompQuality->Position(), 90);
  // Moving the slider counts as choosing a quality; Cancel has to take that choice back along with
  // the format.
  ed->CompressionFrame->tb_CompQuality->SetPosition(30);
  EXPECT_FALSE(ed->QualityUnknown);
  EXPECT_EQ(ed->lbl_FileFormat->GetText().toStdString(), "JPEG");
  quint16 escape = 27;  // Esc
  // With a panel open, Esc acts as the panel's Cancel and does not close the editor.
  ed->FormKeyDown(nullptr, escape, 0);
  EXPECT_EQ(ed->Format, TImageClass::Bitmap);
  EXPECT_TRUE(ed->QualityUnknown);
  EXPECT_FALSE(ed->pnl_Inf->Visible());
  EXPECT_EQ(ed->lbl_FileFormat->GetText().toStdString(), "Bitmap");

  // The quality button wants a JPEG.
  try {
    ed->tb_ChangeQualityClick(nullptr);
    ADD_FAILURE() << "a bitmap's quality was changed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message().toStdString(), SImageEditorQualityJpegOnly);
  }
  // Opened by the quality button: Cancel leaves a JPEG.
  ed->mi_C2JpgClick(nullptr);
  ed->CompressionFrame->btn_ActionClick(ed->CompressionFrame->btn_Apply);
  // Kept after Apply, because this is the state that Cancel of the second panel must return to,
  // not the bitmap from before the conversion.
  const TDIBitmap applied = ed->Bitmap;
  ed->tb_ChangeQualityClick(nullptr);
  ed->CompressionFrame->cb_GrayScale->SetChecked(true);
  // Called directly, so the grey result is in place for the next line.
  ed->CompressionFrame->Recompress();
  EXPECT_EQ(ed->Bitmap.PixelFormat(), pf8bit) << "grey scale decodes to grey indices";
  ed->CompressionFrame->btn_ActionClick(ed->CompressionFrame->btn_Cancel);
  EXPECT_EQ(ed->Format, TImageClass::JPEG);
  EXPECT_TRUE(ed->Bitmap == applied);
  EXPECT_FALSE(ed->QualityUnknown) << "the applied quality stays chosen";
}

TEST(ImagePanels, ResizeFollowsTheRatioAndRefusesAnUnboundedSize) {
  HeldImageEditor ed;  // 200 × 100
  TResizeFrame* r = ed->ResizeFrame;
  ed->tb_ResizeClick(nullptr);
  EXPECT_EQ(r->lbl_OrgDimValues->GetText().toStdString(), "200 X 100");
  // The picture is twice as wide as high, so a width of 50 sets the height to 25.
  r->edt_HorizontalSize->SetText(QStringLiteral("50"));
  EXPECT_EQ(r->edt_VerticalSize->GetText(), QStringLiteral("25"));
  r->rg_ResizeKind->SetItemIndex(1);
  r->rg_ResizeKindClick(nullptr);
  EXPECT_EQ(r->lbl_HorizontalUnit->GetText(), u8("درصد"));
  // In percent both fields carry the same number, whichever one is edited.
  r->edt_VerticalSize->SetText(QStringLiteral("50"));
  EXPECT_EQ(r->edt_HorizontalSize->GetText(), QStringLiteral("50"));
  r->btn_ActionClick(r->btn_Preview);
  // Half of 200 × 100, taken from the original picture.
  EXPECT_EQ(QSize(ed->Bitmap.Width(), ed->Bitmap.Height()), QSize(100, 50));
  r->btn_EstFileSizeClick(nullptr);
  EXPECT_FALSE(r->lbl_EstFileSize->GetText().isEmpty());

  // A typed 100000 × 100000 is refused before any memory is taken.
  const TDIBitmap before = ed->Bitmap;
  r->rg_ResizeKind->SetItemIndex(0);
  r->rg_ResizeKindClick(nullptr);
  r->edt_HorizontalSize->SetText(QStringLiteral("100000"));
  r->edt_VerticalSize->SetText(QStringLiteral("100000"));
  // The estimate goes through the same size check as Preview and Apply, so none of the three may
  // start on such a picture.
  for (TButton* b : {r->btn_Preview, r->btn_Apply, r->btn_EstFileSize}) {
    try {
      r->btn_ActionClick(b);
      ADD_FAILURE() << "the size was taken";
    } catch (const Exception& e) {
      // The beginning of the message is compared, which leaves the text after it free to vary.
      EXPECT_TRUE(e.message().startsWith(u8("ابعاد تصوير جديد بيش از حد مجاز است"))) << e.message().toStdString();
    }
    EXPECT_TRUE(ed->Bitmap == before);
  }
  // The working bitmap is still the 100 × 50 preview at this point; Cancel has to go back past it.
  r->btn_ActionClick(r->btn_Cancel);
  EXPECT_EQ(ed->Bitmap.Width(), 200) << "Cancel brings the picture from before the panel";
  // An indexed picture keeps its layout and palette through a stretch.
  TDIBitmap four = ReduceColors(TDIBitmap::FromImage(Colours(30, 20)), rmOptimal16, dmNearest);
  OptimizeBitmap(four, 4);
  const TDIBitmap big = StretchBitmap(four, 60, 40);
  EXPECT_EQ(big.PixelFormat(), pf4bit);
  EXPECT_EQ(big.Palette(), four.Palette());
  // The sides are doubled, so the pixel (1, 1) falls in the 2 × 2 block that comes from (0, 0).
  EXPECT_EQ(big.Pixel(1, 1), four.Pixel(0, 0));
}

TEST(ImagePanels, CropTakesTheSelectionInImagePixels) {
  HeldImageEditor ed;  // 200 × 100
  // At 200 % the picture is shown as 400 × 200. Selection is held in these screen pixels, while
  // the spin boxes show image pixels, half as many.
  ed->SetZoom(200);
  ed->tb_CropClick(nullptr);
  TCropFrame* c = ed->CropFrame;
  // The middle half of the shown picture.
  EXPECT_EQ(ed->Cropper.Selection, QRect(100, 50, 200, 100));
  EXPECT_EQ(c->sedt_Width->Value(), 100);
  EXPECT_EQ(c->sedt_Left->Value(), 50);
  // Handles: dragging the top left one past the start stops there.
  ed->Cropper.Drag(4, QPoint(-500, -500));
  EXPECT_EQ(ed->Cropper.Selection, QRect(0, 0, 300, 150));
  // Handle 8 moves the whole selection, so its width of 300 is kept. QRect::right() is one less
  // than the true edge, hence the + 1.
  ed->Cropper.Drag(8, QPoint(1000, 0));
  EXPECT_EQ(ed->Cropper.Selection.right() + 1, 400) << "moved inside the image";
  // A drag on the picture draws a new selection from the press point, in
  // whole image pixels (2 screen pixels at 200 %), held to the picture.
  ed->MainImageMouseDown(nullptr, mbLeft, 0, 11, 21);
  ed->MainImageMouseMove(nullptr, 0, 51, 61);
  ed->MainImageMouseUp(nullptr, mbLeft, 0, 51, 61);
  // The press at (11, 21) snaps down to (10, 20) and the release at (51, 61) to (50, 60), which
  // leaves 40 × 40 on the screen and 20 × 20 in the image.
  EXPECT_EQ(ed->Cropper.Selection, QRect(10, 20, 40, 40));
  EXPECT_EQ(c->sedt_Width->Value(), 20);
  EXPECT_EQ(c->sedt_Top->Value(), 10);
  // The press lies outside the current selection and so starts a new one; the drag to (900, 900)
  // is held at the picture's corner (400, 200).
  ed->MainImageMouseDown(nullptr, mbLeft, 0, 300, 100);
  ed->MainImageMouseMove(nullptr, 0, 900, 900);
  ed->MainImageMouseUp(nullptr, mbLeft, 0, 900, 900);
  EXPECT_EQ(ed->Cropper.Selection, QRect(300, 100, 100, 100));
  // Dragging its interior moves it.
  ed->MainImageMouseDown(nullptr, mbLeft, 0, 350, 150);
  ed->MainImageMouseMove(nullptr, 0, 250, 100);
  ed->MainImageMouseUp(nullptr, mbLeft, 0, 250, 100);
  EXPECT_EQ(ed->Cropper.Selection, QRect(200, 50, 100, 100));
  ed->Cropper.Selection = QRect(100, 0, 300, 150);
  // The spin box works in image pixels: 40 becomes 80 on the screen at 200 %.
  c->sedt_Width->SetValue(40);
  EXPECT_EQ(ed->Cropper.Selection.width(), 80);
  // Read before Apply, which replaces the bitmap; afterwards the cropped picture's first pixel
  // must be this one.
  const QRgb corner = ed->Bitmap.Pixel(ed->Cropper.ImageRect().left(), ed->Cropper.ImageRect().top());
  c->btn_ActionClick(c->btn_Apply);
  // The selection's height of 150 screen pixels is 75 in the image.
  EXPECT_EQ(QSize(ed->Bitmap.Width(), ed->Bitmap.Height()), QSize(40, 75));
  EXPECT_EQ(ed->Bitmap.Pixel(0, 0), corner);
  EXPECT_FALSE(ed->Cropper.Visible);
}

// ---- stored pictures

TEST(ImageStore, FormatsReadBackByAnIndependentReader) {
  VIVUR_REQUIRE(PillowReady(), "python3-pil");
  const QString dir = testkit::tempDir();
  TDIBitmap four = ReduceColors(TDIBitmap::FromImage(Colours(50, 30)), rmOptimal16, dmFloydSteinberg);
  // Packing comes after the reduction; the "P;4" and "1" modes expected below rest on it.
  OptimizeBitmap(four, 4);
  TDIBitmap one = ReduceColors(TDIBitmap::FromImage(Colours(50, 30)), rmBlackWhite, dmStucki);
  OptimizeBitmap(one, 1);
  const TDIBitmap eight = ReduceColors(TDIBitmap::FromImage(Colours(50, 30)), rmWindows256, dmBurkes);
  const TDIBitmap colour = TDIBitmap::FromImage(Colours(50, 30).convertToFormat(QImage::Format_RGB888));
  struct Case {
    const TDIBitmap* bitmap;
    TImageClass format;
    const char* file;
    // Mode, the pixels' raw mode (BMP: "1", "P;4" for 4 bits, "P" for 8)
    // or LZW code size (GIF, 2 at least), palette entries (none for a
    // black and white mode "1").
    const char* expected;
  } cases[] = {
      {&one, TImageClass::Bitmap, "one.bmp", "1 1 -"},       {&four, TImageClass::Bitmap, "four.bmp", "P P;4 16"},
      {&eight, TImageClass::Bitmap, "eight.bmp", "P P 256"}, {&colour, TImageClass::Bitmap, "colour.bmp", "RGB BGR -"},
      {&four, TImageClass::GIF, "four.gif", "P 4 16"},       {&one, TImageClass::GIF, "one.gif", "P 2 2"},
      {&colour, TImageClass::GIF, "colour.gif", "P 8 256"},  {&colour, TImageClass::JPEG, "colour.jpg", "RGB RGB -"}};
  // The pixels' raw mode (BMP) or code size (GIF) is read before the
  // palette, which loads the picture and drops it.
  const QString script = QStringLiteral(
      "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\nt = im.tile[0][3]\n"
      "raw = t[0] if isinstance(t, tuple) else t\np = im.getpalette()\n"
      "print(im.mode, raw, len(p) // 3 if p else '-', im.size[0], im.size[1])");
  for (const Case& c : cases) {
    HeldImageEditor ed(*c.bitmap);
    // Setting the field directly picks the format Encode writes, without opening the quality panel
    // for the JPEG case.
    ed->Format = c.format;
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(c.file);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ed->Encode(ed->Bitmap));
    // Closed before Python reads the file, so that buffered bytes have reached it.
    f.close();
    // The script adds the size to the expected text. The colour GIF also shows that a 24-bit
    // picture is brought down to a palette of 256 while being encoded.
    EXPECT_EQ(RunPython(script, {path}).toStdString(), std::string(c.expected) + " 50 30") << c.file;
  }
  // Grey scale JPEG holds one channel; a lower quality is smaller.
  const QImage shown = colour.ToImage();
  EXPECT_EQ(QImage::fromData(EncodeJPEG(shown, 90, true), "jpeg").format(), QImage::Format_Grayscale8);
  EXPECT_LT(EncodeJPEG(shown, 30, false).size(), EncodeJPEG(shown, 90, false).size());
}

TEST(ImageStore, PicturesComeAndGoInTheirClass) {
  TPicture picture;
  // Without a picture to edit, the call throws instead of opening a window.
  EXPECT_THROW(TImageEditor::Execute(nullptr, 0), Exception);
  // A 4-bit BMP stays 4-bit; a JPEG stays a JPEG.
  HeldImageEditor source(ReduceColors(TDIBitmap::FromImage(Colours(30, 20)), rmOptimal16, dmNearest));
  OptimizeBitmap(source->Bitmap, 4);
  source->StoreToPicture(&picture);
  EXPECT_EQ(picture.GraphicClass().toStdString(), "TBitmap");
  HeldImageEditor ed;
  ed->LoadFromPicture(&picture);
  EXPECT_EQ(ed->Bitmap.PixelFormat(), pf4bit);
  EXPECT_TRUE(ed->Bitmap == source->Bitmap);
  ed->mi_C2JpgClick(nullptr);
  ed->CompressionFrame->tb_CompQuality->SetPosition(40);
  ed->CompressionFrame->btn_ActionClick(ed->CompressionFrame->btn_Apply);
  ed->StoreToPicture(&picture);
  EXPECT_EQ(picture.GraphicClass().toStdString(), "TJPEGImage");
  // FF D8 is the marker a JPEG stream starts with, so the stored bytes are checked as well as the
  // class name.
  EXPECT_TRUE(GraphicBytes(&picture).startsWith("\xFF\xD8"));
  ed->LoadFromPicture(&picture);
  EXPECT_EQ(ed->Format, TImageClass::JPEG);
  // The quality of 40 chosen a moment ago is not carried over by the stored picture, so after
  // loading it counts as unknown again.
  EXPECT_TRUE(ed->QualityUnknown);
  // Another class is refused, and the picture is left as it was.
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  Colours(4, 4).save(&buf, "PNG");
  picture.SetData(GraphicData(QStringLiteral("TPngImage"), png));
  const QByteArray before = picture.Data();
  try {
    ed->LoadFromPicture(&picture);
    ADD_FAILURE() << "a PNG was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message().toStdString(), SImageEditorFormats);
  }
  EXPECT_EQ(picture.Data(), before);
  // So is a picture wider than the decoding limit, and the editor keeps
  // what it held.
  const TDIBitmap held = ed->Bitmap;
  // One pixel over the limit on a single row of 1-bit pixels passes the bound at little cost in
  // memory.
  QImage wide(kMaxPictureSide + 1, 1, QImage::Format_Mono);
  // A new QImage has undefined pixels, so they are set before use.
  wide.fill(0);
  picture.SetImage(wide);
  EXPECT_THROW(ed->LoadFromPicture(&picture), Exception);
  EXPECT_TRUE(ed->Bitmap == held);
  EXPECT_EQ(ed->Format, TImageClass::JPEG);
}

TEST(ImageStore, ExecuteStoresOnSaveOnlyAndHoldsTheLimit) {
  TPicture picture;
  picture.SetImage(Colours(120, 80));
  const QByteArray before = picture.Data();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* e = dynamic_cast<TImageEditor*>(f);
      ASSERT_TRUE(e);
      // The turn gives Cancel a change to throw away; without it an unchanged picture would prove
      // nothing.
      e->tb_RotateRightClick(nullptr);
      e->btn_Cancel->Click();
    });
    EXPECT_FALSE(TImageEditor::Execute(&picture, 0));
  }
  EXPECT_EQ(picture.Data(), before) << "Cancel leaves the caller's picture";
  {
    // 120 × 80 at 24 bits is about 28 KB: over a 10 KB limit the window
    // stays open with the message; rotated and made small it saves.
    ShownMessages shown;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* e = dynamic_cast<TImageEditor*>(f);
      ASSERT_TRUE(e);
      e->tb_RotateRightClick(nullptr);
      e->btn_Save->Click();
      // Runs once the refused save has been dealt with, while Execute is still waiting in its
      // modal loop. The conversion to JPEG then brings the picture under 10 KB for the second
      // save.
      QTimer::singleShot(30, e, [e] {
        EXPECT_TRUE(e->Visible()) << "the editor stays open";
        e->mi_C2JpgClick(nullptr);
        e->CompressionFrame->btn_ActionClick(e->CompressionFrame->btn_Apply);
        e->btn_Save->Click();
      });
    });
    EXPECT_TRUE(TImageEditor::Execute(&picture, 10));
    // The first save gives the one message; the second has to pass without any.
    ASSERT_EQ(shown.Messages.size(), 1);
    EXPECT_TRUE(shown.Messages[0].startsWith(u8(SImageEditorTooLarge)));
  }
  EXPECT_EQ(picture.GraphicClass().toStdString(), "TJPEGImage");
  // One turn makes 80 × 120 of 120 × 80. A turn left over from the cancelled run would have
  // brought the sides back to 120 × 80.
  EXPECT_EQ(picture.Image().size(), QSize(80, 120));
  EXPECT_LE(GraphicBytes(&picture).size(), 10 * 1024);
}

TEST(ImageStore, PicturePageAndDataAwarePictureOpenTheEditor) {
  auto* page = Create<TceImageFrame>(nullptr, nullptr);
  page->Picture->SetImage(Colours(30, 20));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* e = dynamic_cast<TImageEditor*>(f);
      ASSERT_TRUE(e);
      // The picture page sets no limit, which the editor takes as 0.
      EXPECT_EQ(e->MaxSizeKB, 0);
      e->tb_RotateLeftClick(nullptr);
      e->btn_Save->Click();
    });
    // Returns after the queued step has saved and closed the editor, so the result can be checked
    // straight away.
    page->btn_EditPic->Click();
  }
  EXPECT_EQ(page->Picture->Image().size(), QSize(20, 30));
  page->Free();

  // Connects EditPicture to the editor; the call below goes through this hook.
  InstallImageEditor();
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  Colours(30, 20).save(&buf, "BMP");
  buf.close();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* e = dynamic_cast<TImageEditor*>(f);
      ASSERT_TRUE(e);
      // The limit given to EditPicture has to arrive here. The picture is well within it, with at
      // most 2400 bytes of pixels at 4 bytes each.
      EXPECT_EQ(e->MaxSizeKB, 7);
      e->tb_FlipVertClick(nullptr);
      e->btn_Save->Click();
    });
    EXPECT_TRUE(EditPicture(bytes, 7));
  }
  // The hook is shared by the whole program, so it is taken out again before other tests run.
  SetEditPictureHook(nullptr);
  const QImage edited = QImage::fromData(bytes, "BMP");
  // Mirroring top to bottom brings row 19, the last of 20, to the top.
  EXPECT_EQ(edited.pixel(0, 0), Colours(30, 20).pixel(0, 19));
}

TEST(ImageCommands, ClipboardClearRestoreConvertAndEsc) {
  HeldImageEditor ed;
  ed->InitialBitmap = ed->Bitmap;
  // Differs from the format the editor is in, so the check after Refresh can tell that the format
  // is restored as well as the bitmap.
  ed->InitialFormat = TImageClass::JPEG;
  const TDIBitmap first = ed->Bitmap;
  ed->tb_RotateRightClick(nullptr);
  ed->tb_CopyClipBoardClick(nullptr);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(100, 200));
  // Clearing comes after the copy, so the later paste shows that the clipboard holds the picture
  // independently of the editor.
  ed->tb_ClearClick(nullptr);
  EXPECT_FALSE(ed->HasImage());
  EXPECT_EQ(ed->lbl_ImgSize->GetText().toStdString(), "0 bytes");
  ed->mi_C2GifClick(nullptr);
  EXPECT_EQ(ed->Format, TImageClass::Bitmap) << "no picture, no conversion";
  // Set by hand, so that the change back to true must come from the paste.
  ed->QualityUnknown = false;
  ed->tb_PasteClipBoardClick(nullptr);
  EXPECT_EQ(QSize(ed->Bitmap.Width(), ed->Bitmap.Height()), QSize(100, 200));
  EXPECT_TRUE(ed->QualityUnknown);
  // Conversion changes the format and the size, not the pixels.
  const TDIBitmap pasted = ed->Bitmap;
  const QString bmpSize = ed->lbl_ImgSize->GetText();
  ed->mi_C2GifClick(nullptr);
  EXPECT_EQ(ed->lbl_FileFormat->GetText().toStdString(), "GIF");
  EXPECT_NE(ed->lbl_ImgSize->GetText(), bmpSize);
  EXPECT_TRUE(ed->Bitmap == pasted);
  // Goes back past the turn, the clearing, the paste and the conversion to the state set at the
  // start.
  ed->tb_RefreshClick(nullptr);
  EXPECT_TRUE(ed->Bitmap == first);
  EXPECT_EQ(ed->Format, TImageClass::JPEG);
  // Esc without an open panel closes the window with Cancel.
  quint16 escape = 27;
  ed->FormKeyDown(nullptr, escape, 0);
  EXPECT_EQ(ed->ModalResult(), mrCancel);
}
