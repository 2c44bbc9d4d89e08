// The data-aware picture of data-entry screens (photographs, goods pictures,
// signatures): its own context menu to load, save, cut, copy, paste, clear
// and edit the picture, and a sizing scheme that remembers the designed
// size: grow to the picture, fall back to the designed size, or shrink to
// the picture's proportions inside it.
#pragma once

#include "controls/ZfdDBEdit.h"

#include <functional>

class TPopupMenu;
class TMenuItem;

// The picture editor of the form designer: edits the bytes of a picture
// file in place, held to `maxSizeKB` when positive, and answers true when
// the user accepted. None is installed until the designer installs one; the
// menu's editing item is hidden meanwhile.
using TEditPictureHook = std::function<bool(QByteArray& picture, int maxSizeKB)>;
void SetEditPictureHook(TEditPictureHook hook);
bool HasEditPictureHook();
// Raises "تصويري براي ويرايش وجود ندارد." for an empty picture.
bool EditPicture(QByteArray& picture, int maxSizeKB);

// The open and save dialogs of the menu (title, filter, default extension);
// an empty answer is a cancelled dialog. Tests install answering fakes.
using TPictureFileDialogHook =
    std::function<QString(bool save, const QString& title, const QString& filter, const QString& defaultExt)>;
void SetPictureFileDialogHook(TPictureFileDialogHook hook);

class TZfdDBImage : public TZfdCompanions<TDBImage>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBImage)
 public:
  explicit TZfdDBImage(TComponent* owner);
  ~TZfdDBImage() override;

  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  void SetDataSetDef(TDataSetDef* v);
  QString FieldName() const { return def_.FieldName; }
  void SetFieldName(const QString& v) { def_.FieldName = v; }
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v);
  QString XMLData() const { return def_.XMLData; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v);
  int DesignedWidth() const { return designedWidth_; }
  int DesignedHeight() const { return designedHeight_; }

  // The menu (made on the first popup), its states, and what an item does.
  virtual void CreateImageMenu();
  virtual void UpdateImageMenu();
  virtual void ImageMenuClick(TMenuItem* item);
  virtual void AdjustImageSize();
  TPopupMenu* ImageMenu() const { return menu_; }
  TMenuItem* ImageMenuItem(int tag) const;

  // A blob field takes the file's bytes as they are (up to the field
  // definition's MaxBlobSizeKB, 64 MB without one); another field the
  // picture decoded from it. False when the field may not change.
  bool LoadFromFile(const QString& path);
  // A blob field's bytes as they are, otherwise the picture (PNG by default).
  void SaveToFile(const QString& path) const;
  bool CanChangeField() const;

  void Loaded() override;
  bool CanAutoSize(int& w, int& h) override { return false; }

  // ---- IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBImage; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; }
  void BindData(TDataSource* src, const QString& field) override;
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void Notification(TComponent* c, TOperation op) override;
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }

 private:
  void ResizeKeepingAnchors(int w, int h);
  bool HasPicture() const { return !Picture().isNull(); }
  bool IsBlobField() const;
  void EditInEditor();
  TZfdBoundLabel* boundLabel_ = nullptr;
  TZfdDefBinding def_;
  bool autoSize_ = false;
  bool proportional_ = true;
  int designedWidth_ = -1, designedHeight_ = -1;
  TPopupMenu* menu_ = nullptr;
  TNotifyEvent keptDataChange_;
};

extern const char16_t* const SZfdNoPictureToEdit;
