// Build-time tool: turns one of our Markdown documents (the User's Manual, its Supplement) into
// the PDF the Help menu opens. Usage: ovw_make_pdf INPUT.md OUTPUT.pdf TITLE
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: ovw_make_pdf INPUT.md OUTPUT.pdf TITLE\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "ovw_make_pdf: can not read %s\n", argv[1]);
    return 1;
  }
  const QString markdown = QString::fromUtf8(in.readAll());

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setTitle(QString::fromUtf8(argv[3]));
  writer.setCreator(QStringLiteral("Ovalwright v3.5"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));

  QTextDocument document;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(10);
  document.setDefaultFont(font);
  document.setDefaultStyleSheet(
      QStringLiteral("table { border-collapse: collapse; } td, th { padding: 3px; }"));
  document.setMarkdown(markdown);
  // Paginated onto the writer's pages, with page numbers at the foot.
  document.print(&writer);
  return 0;
}
