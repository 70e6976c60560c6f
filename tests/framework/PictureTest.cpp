/*
 * Checks fw::Picture::FromPng against PNG data encoded in memory by Qt. A sound file gives its
 * size and its pixels. Bytes that break the signature or the leading IHDR chunk give nullptr. A
 * valid header with no pixel data gives the size but a null pixmap.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>

#include "framework/Picture.h"

namespace {

// Fills an RGB32 image of one colour and saves it as PNG into a byte array through a QBuffer, with
// no file on disk.
QByteArray PngOf(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(10, 120, 200));
  QByteArray png;
  QBuffer out(&png);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return png;
}

}  // namespace

TEST(Picture, SizeComesFromTheHeaderAndPixelsFromTheWholeFile) {
  const QByteArray png = PngOf(300, 7);
  auto picture = fw::Picture::FromPng(png);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 300);
  EXPECT_EQ(picture->Height(), 7);
  EXPECT_EQ(picture->Pixmap().size(), QSize(300, 7));
  EXPECT_EQ(picture->Pixmap().toImage().pixelColor(299, 6), QColor(10, 120, 200));
}

TEST(Picture, WhatDoesNotStartAsAPngIsRefused) {
  const QByteArray png = PngOf(4, 4);
  // Writes value big-endian over the four bytes at offset at. For example, 0 at 16 zeroes the IHDR
  // width, which follows the 8-byte signature and the chunk's length and type.
  auto withWord = [&png](int at, quint32 value) {
    QByteArray changed = png;
    for (int i = 0; i < 4; ++i) changed[at + i] = static_cast<char>(value >> (24 - 8 * i));
    return changed;
  };
  QByteArray wrongChunk = png;
  // Offsets 12 to 15 hold the first chunk's type.
  wrongChunk.replace(12, 4, "IDAT");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {{"empty", QByteArray()},
               {"signature only", png.left(8)},
               {"header cut short", png.left(23)},
               {"another format", QByteArray("GIF89a").append(png.mid(6))},
               {"first chunk not IHDR", wrongChunk},
               {"zero width", withWord(16, 0)},
               {"zero height", withWord(20, 0)},
               {"width past the format's limit", withWord(16, 0x80000000u)}};
  for (const auto& c : cases) EXPECT_EQ(fw::Picture::FromPng(c.bytes), nullptr) << c.what;
}

// Thirty-three bytes are the 8-byte signature plus the whole IHDR chunk: 4 bytes of length, 4 of
// type, 13 of data and 4 of CRC.
TEST(Picture, PixelsThatCannotBeDecodedGiveAnEmptyPixmap) {
  // A sound header followed by nothing: the size is known, drawing shows nothing.
  auto picture = fw::Picture::FromPng(PngOf(5, 6).left(33));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 5);
  EXPECT_TRUE(picture->Pixmap().isNull());
}
