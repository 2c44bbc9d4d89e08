// The XML file dialogs' description pane and preview button.
#include "client/tests/CltAppFixture.h"
#include "client/ui/XMLFileDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

TEST(XMLFileDlg, DescribesTheFileUnderTheCursorAndPreviewsIt) {
  QTemporaryDir dir;
  const QString described = dir.filePath(QStringLiteral("described.xml"));
  const QString broken = dir.filePath(QStringLiteral("broken.xml"));
  {
    // Both files live in this inner block, so they are flushed and closed before the dialog reads
    // them.
    QFile f(described);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\"?><_VQXML AppId=\"1\" Desc=\"شرح فايل\" Note=\"يك يادداشت\"/>").toUtf8());
    QFile g(broken);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<_VQXML");
  }
  struct Case {
    bool withView;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    QStringList viewed;
    QString text, afterBroken;
    // Each flag starts opposite to a value expected later, so a script that never ran cannot pass.
    bool enabled = false, shown = false, enabledAfterBroken = true;
    ModalScript script;
    // Runs while the dialog is open. The results are copied out because the dialog's widgets may
    // be gone once the call below returns.
    script.Then([&](QWidget* w) {
      auto* fd = dynamic_cast<QFileDialog*>(w);
      ASSERT_NE(fd, nullptr);
      auto* label = fd->findChild<QLabel*>(QStringLiteral("DescLbl"));
      auto* button = fd->findChild<QToolButton*>(QStringLiteral("PreviewBtn"));
      ASSERT_TRUE(label && button);
      // Emitting the signal stands in for moving the cursor onto the file.
      Q_EMIT fd->currentChanged(described);
      text = label->text();
      enabled = button->isEnabled();
      shown = !button->isHidden();
      if (enabled && shown) button->click();
      Q_EMIT fd->currentChanged(broken);
      afterBroken = label->text();
      enabledAfterBroken = button->isEnabled();
      // The call goes through QDialog because QFileDialog declares done() as protected.
      static_cast<QDialog*>(fd)->done(QDialog::Rejected);
    });
    QString name;
    TXMLFileView view;
    if (c.withView) view = [&](const QString& f) { viewed << f; };
    EXPECT_FALSE(ExecuteXMLFileDlg(name, TXMLFileDlgKind::Open, {}, view));
    EXPECT_EQ(text.toStdString(), (QString::fromUtf8(SXMLDescPrefix) + QStringLiteral("شرح فايل\n") +
                                   QString::fromUtf8(SXMLNotePrefix) + QStringLiteral("يك يادداشت"))
                                      .toStdString());
    EXPECT_TRUE(enabled);
    // Without a view function the button is hidden but still enabled, so the two states are
    // checked apart.
    EXPECT_EQ(shown, c.withView);
    EXPECT_EQ(viewed, c.withView ? QStringList{described} : QStringList{});
    EXPECT_TRUE(afterBroken.isEmpty());
    // The broken file must also clear what the good one left behind: the text goes empty and the
    // button is disabled.
    EXPECT_FALSE(enabledAfterBroken);
  }
}
