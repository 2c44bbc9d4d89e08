// Pictures kept in blob fields: the picture classes (icon, GIF, bitmap,
// placeable metafile, JPEG) and the enhanced blob and graphic fields that
// recognise the format from the stored bytes and hand the content to a
// picture, a graphic, a bitmap or a string list. While this module is
// linked in, every blob field a client dataset creates is a TEnhBlobField
// and every graphic field a TEnhGraphicField.
#pragma once

#include "core/ui/DIBitmap.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QImage>
#include <memory>

class TStrings;

// A picture in one format. Its stored form is the bytes of a file of that
// format; a graphic read from bytes writes the same bytes back.
class TGraphic : public TObject {
 public:
  virtual const char* FormatName() const = 0;
  bool Empty() const { return bytes_.isEmpty() && image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Raises EInvalidGraphic when the bytes are not a picture of this format.
  virtual void LoadFromBytes(const QByteArray& data);
  virtual QByteArray SaveToBytes() const { return bytes_; }
  // The decoded picture (null for a format that is kept but not drawn).
  const QImage& Image() const { return image_; }
  virtual void Assign(const TGraphic& source);

 protected:
  // Decodes with the named image reader format.
  void decode(const QByteArray& data, const char* readerFormat);
  QByteArray bytes_;
  QImage image_;
};

class TIcon : public TGraphic {
 public:
  const char* FormatName() const override { return "icon"; }
  void LoadFromBytes(const QByteArray& data) override { decode(data, "ico"); }
};

class TGIFImage : public TGraphic {
 public:
  const char* FormatName() const override { return "GIF"; }
  void LoadFromBytes(const QByteArray& data) override { decode(data, "gif"); }
  // Encodes the bitmap (giflib; Qt reads GIF but does not write it).
  void AssignBitmap(const TDIBitmap& bitmap);
};

// A bitmap is an image one draws on: its stored form is written from the
// image whenever it was drawn on or assigned.
class TBitmap : public TGraphic {
 public:
  const char* FormatName() const override { return "bitmap"; }
  void LoadFromBytes(const QByteArray& data) override;
  QByteArray SaveToBytes() const override;
  void SetSize(int width, int height);
  // The surface to draw on; drawing makes the stored form be written anew.
  QImage& Canvas();
  void Assign(const TGraphic& source) override;
};

// A Windows metafile with its placeable header (key D7 CD C6 9A). The
// records are kept as they are, not drawn; the header gives the size.
class TMetafile : public TGraphic {
 public:
  const char* FormatName() const override { return "metafile"; }
  void LoadFromBytes(const QByteArray& data) override;
  int MMWidth() const { return mmWidth_; }
  int MMHeight() const { return mmHeight_; }

 private:
  int mmWidth_ = 0, mmHeight_ = 0;  // hundredths of a millimetre
};

// JPEG through libjpeg (Qt's JPEG reader and writer). Read bytes are
// written back unchanged; a picture assigned from another format is
// compressed with CompressionQuality (1 to 100).
class TJPEGImage : public TGraphic {
 public:
  const char* FormatName() const override { return "JPEG"; }
  void LoadFromBytes(const QByteArray& data) override { decode(data, "jpeg"); }
  void Assign(const TGraphic& source) override;
  int CompressionQuality = 90;
  bool GrayScale = false;
  // Compresses the current picture anew with CompressionQuality (in one
  // grey channel with GrayScale).
  void Compress();
};

enum class TPictureFormat { Unknown, Icon, GIF, Bitmap, Metafile, JPEG };
// The format of stored bytes by their first two bytes.
TPictureFormat PictureFormatOf(const QByteArray& data);
std::unique_ptr<TGraphic> NewGraphic(TPictureFormat format);

// Holds one graphic of any format. Not named TPicture: that is the stored
// forms' picture (platform/ui), and two classes of one name in a program
// share one vtable and destructor.
class TGraphicPicture : public TObject {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> g) { graphic_ = std::move(g); }
  void Clear() { graphic_.reset(); }

 private:
  std::unique_ptr<TGraphic> graphic_;
};

class TEnhBlobField : public TBlobField {
 public:
  TEnhBlobField() = default;

  TPictureFormat GetPictureFormat() const { return PictureFormatOf(AsBytes()); }
  // Hands the value to a string list, a bitmap, a picture or a graphic.
  virtual void AssignTo(TObject* dest) const;
  virtual void AssignToPicture(TGraphicPicture* picture) const;
  virtual void AssignToGraphic(TGraphic* graphic) const;
  // Stores a picture's or graphic's bytes as the value (an empty one as null).
  void LoadFromGraphic(const TGraphic* graphic);
  void LoadFromPicture(const TGraphicPicture* picture);

 protected:
  explicit TEnhBlobField(TFieldType t) : TBlobField(t) {}
};

class TEnhGraphicField : public TEnhBlobField {
 public:
  TEnhGraphicField() : TEnhBlobField(TFieldType::ftGraphic) {}
};

// The field classes of blob and graphic fields become the enhanced ones
// (done at start-up); Done puts the platform's back.
void InitGraphicSupport();
void DoneGraphicSupport();
// Makes sure start-up has registered the enhanced classes.
void EnsureGraphicSupport();
