/*
 * Builds four image lists at run time from the Qt style's standard icons and from characters
 * painted onto small pixmaps. The constructor fills each list in a fixed order, because a picture
 * is picked by its index. OrvaImages() makes the shared object on its first call and returns the
 * same one afterwards. QApplication must exist by then, since both the style and the pixmaps
 * depend on it.
 */
#include "client/ui/OrvaImages.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

QPixmap standard(QStyle::StandardPixmap sp) { return QApplication::style()->standardIcon(sp).pixmap(16, 16); }

// A letter-like mark for the buttons no standard picture fits.
QPixmap mark(const QString& text, const QColor& color) {
  QPixmap p(16, 16);
  // A new QPixmap starts with undefined pixels, so without this fill noise could show around the
  // character.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(color);
  QFont f = g.font();
  f.setPixelSize(13);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
  return p;
}

}  // namespace

VIVUR_DEFINE_CLASS(TOrvaImages, TComponent, nullptr, [](TClassBuilder<TOrvaImages>&) {})

TOrvaImages::TOrvaImages(TComponent* owner) : TComponent(owner) {
  imgl_InstancesTree = Create<TImageList>(this);
  imgl_InstancesTree->SetName(QStringLiteral("imgl_InstancesTree"));
  // The order gives the indexes: closed folder 0 (InsRootImage), open folder 1 (InsOpenImage),
  // file 2 (InsNodeImage).
  for (QStyle::StandardPixmap sp : {QStyle::SP_DirIcon, QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon})
    imgl_InstancesTree->Add(standard(sp));

  imgl_InstancesToolBar = Create<TImageList>(this);
  imgl_InstancesToolBar->SetName(QStringLiteral("imgl_InstancesToolBar"));
  const QColor ink(0x20, 0x50, 0x90);
  // A picture's position here is its TInsToolImage value: the trash icon is the fifth entry
  // because tiDelete is 4. A picture inserted in the middle would shift the pictures of the
  // buttons after it.
  const QPixmap pics[] = {
      mark(QStringLiteral("+"), ink),                    // tiAdd
      standard(QStyle::SP_FileDialogNewFolder),          // tiAddChild
      mark(QStringLiteral("A"), ink),                    // tiModifyName
      standard(QStyle::SP_FileDialogDetailedView),       // tiModify
      standard(QStyle::SP_TrashIcon),                    // tiDelete
      mark(QStringLiteral("2"), ink),                    // tiCopy
      standard(QStyle::SP_ArrowUp),                      // tiMoveUp
      standard(QStyle::SP_ArrowDown),                    // tiMoveDown
      standard(QStyle::SP_DialogSaveButton),             // tiSaveXML
      standard(QStyle::SP_DialogOpenButton),             // tiLoadXML
      standard(QStyle::SP_FileDialogContentsView),       // tiPreview
      standard(QStyle::SP_DialogOkButton),               // tiSelect
      standard(QStyle::SP_DialogCloseButton),            // tiExit
  };
  for (const QPixmap& p : pics)
    imgl_InstancesToolBar->Add(p);

  // Control kinds: a short sign of each kind by its index.
  static const char* const kinds[ComponentImageCount] = {
      "→", "A", "ab", "▦", "ab|", "◉", "☑", "≡", "▾≡", "≣", "▾", "▣", "¶", "R", "▭",   // 0..14
      "[ ]", "⊟", "⇕", "⌐", "‖", "▨", "1", "2", "3", "4", "5", "▯", "┃", "⏺", "☷",      // 15..29
      "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "⊞", "43", // 30..43
      "⊠", "⋮", "46", "▤", "▥", "⊡"};                                                    // 44..49
  imgl_Components = Create<TImageList>(this);
  imgl_Components->SetName(QStringLiteral("imgl_Components"));
  const QColor kindInk(0x30, 0x30, 0x30);
  // The signs are UTF-8 literals; read as Latin-1, the three bytes of an arrow would become three
  // separate characters.
  for (const char* k : kinds)
    imgl_Components->Add(mark(QString::fromUtf8(k), kindInk));
  // Editing commands, in the order of the command bar.
  static const char* const edits[EditImageCount] = {"✎", "▭", "✂", "2", "▤", "✗", "⇶", "⇲", "#", "⇥",
                                                    "⊢", "≡", "⇄", "+", "1", "−", "◎", "💾", "⏏"};
  imgl_EditComponents = Create<TImageList>(this);
  imgl_EditComponents->SetName(QStringLiteral("imgl_EditComponents"));
  for (const char* e : edits)
    imgl_EditComponents->Add(mark(QString::fromUtf8(e), ink));
}

TOrvaImages* OrvaImages() {
  // Created with a null owner and not deleted here, so the pointer stays usable by callers between
  // screens.
  static TOrvaImages* images = nullptr;
  if (!images)
    images = Create<TOrvaImages>(nullptr);
  return images;
}
