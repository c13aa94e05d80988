/*
 * Feeds hand-made picture and sound bytes to the parsers that read only a size or a length, and
 * checks either the value or a part of the error message. The small builders at the top put
 * together WAV, Ogg and PNG data field by field, so a case can give a wrong size or leave off the
 * end. The last test writes such data to disk and loads it through Assets, to see how the parser's
 * message is joined to the asset's name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>

#include "platform/data/Assets.h"
#include "platform/data/DataError.h"
#include "platform/data/MediaInfo.h"

using namespace Brennik::Platform;

namespace {

// Lowest byte first, as WAV and Ogg store their numbers: 0x12345678 becomes 78 56 34 12. The shift
// binds tighter than the mask, so each byte is shifted down and then cut to 8 bits.
std::string Le32(uint32_t v) {
  return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}
// Highest byte first, as PNG stores its numbers.
std::string Be32(uint32_t v) {
  return {char(v >> 24 & 0xff), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
}
// Writes the size as given, without comparing it with the body, so a case can claim more bytes
// than there are. The id must have four characters.
std::string Chunk(const std::string& id, uint32_t size, const std::string& body) { return id + Le32(size) + body; }
// The honest form: the size is that of the body, and an odd body gets a zero byte that the size
// does not count. "abc" declares 3 bytes but takes up 4, and a reader that skips only 3 would miss
// the next chunk's start.
std::string Chunk(const std::string& id, const std::string& body) {
  return Chunk(id, uint32_t(body.size()), body) + (body.size() % 2 ? std::string(1, '\0') : "");
}
// The sample rate is half the byte rate, as a sample takes two bytes. The literals are given with
// their lengths because they contain zero bytes, which would otherwise end them early.
std::string Fmt(uint32_t byteRate) {
  return Chunk("fmt ", std::string("\1\0\1\0", 4) + Le32(byteRate / 2) + Le32(byteRate) + std::string("\2\0\20\0", 4));
}
// The RIFF size covers all that follows it, so the four letters of "WAVE" are added to the chunks.
std::string Wav(const std::string& chunks) { return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

// One page with one packet. The granule, the sample position at the page's end, is 64 bits wide
// and goes in as two halves, the low one first. The packet's size must fit a single length byte
// below 255, since 255 would mean that the packet goes on.
std::string OggPage(uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';  // version
  page += '\2';  // header type
  page += Le32(uint32_t(granule)) + Le32(uint32_t(granule >> 32));
  page += Le32(1) + Le32(0) + Le32(0);  // serial, sequence, checksum (not checked)
  page += char(1);
  page += char(packet.size());
  return page + packet;
}
// The sample rate comes after the version and the channel count, so its place depends on both.
// With the padding the packet is 30 bytes, well within what OggPage can hold.
std::string VorbisIdent(uint32_t rate) {
  return std::string("\1vorbis", 7) + Le32(0) + char(2) + Le32(rate) + std::string(14, '\0');
}

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// What a case expects: a result, or a MediaError whose message contains the text.
template <typename T>
using Outcome = std::variant<T, std::string>;

}  // namespace

TEST(MediaInfo, PictureSizesFromAnyBytes) {
  struct Case {
    const char* what;
    std::string bytes;
    Outcome<ImageSize> want;
  };
  // The first cases fix which size wins: a width and height beat the viewBox, so 540 by 960 stands
  // against a viewBox of 1 by 1, while percentages give way to it. Of the viewBox only the last
  // two numbers count: "-5,0 30, 40" is 30 by 40. The megabyte of '<' is reported by its length,
  // 1048576 less the opening one, and not quoted.
  const Case cases[] = {
      {"width and height", R"(<svg xmlns="x" width="540" height="960" viewBox="0 0 1 1">)", ImageSize{540, 960}},
      {"px, spaces, single quotes", "<svg\nwidth=\" 12.5px \" height='7'/>", ImageSize{12.5f, 7}},
      {"viewBox alone, commas", R"(<svg viewBox="-5,0 30, 40">)", ImageSize{30, 40}},
      {"percentages defer to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 8 9">)", ImageSize{8, 9}},
      {"declaration and comment first",
       R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width="2" height="3">)", ImageSize{2, 3}},
      {"'>' inside a value", R"(<svg data-x="a>b" width="4" height="5">)", ImageSize{4, 5}},
      {"PNG header", kPngSignature + Be32(13) + "IHDR" + Be32(320) + Be32(200), ImageSize{320, 200}},
      {"a dot", R"(<svg width="." height="10">)", std::string(R"(width "." is not a number)")},
      {"100,000 digits", "<svg width=\"" + std::string(100000, '1') + "\" height=\"10\">",
       std::string("is out of range")},
      {"other unit", R"(<svg width="5mm" height="10">)", std::string(R"(width "5mm" is not a length in pixels)")},
      {"zero", R"(<svg width="10" height="0">)", std::string(R"(height "0" is not more than 0)")},
      {"negative", R"(<svg width="-3" height="10">)", std::string("is not more than 0")},
      {"infinite", R"(<svg width="inf" height="10">)", std::string("is not a finite number")},
      {"huge", R"(<svg width="1e9" height="10">)", std::string("is larger than 100000 pixels")},
      {"no size at all", R"(<svg xmlns="x">)", std::string("neither a width and a height nor a viewBox")},
      {"short viewBox", R"(<svg viewBox="0 0 10">)", std::string("does not have four numbers")},
      {"bad viewBox number", R"(<svg viewBox="0 0 10 x">)", std::string(R"("x" is not a number)")},
      {"tag not closed", R"(<svg width="1" height="2")", std::string("the <svg> tag is not closed")},
      {"value not closed", R"(<svg width="1)", std::string(R"(attribute "width" of <svg> is not closed)")},
      {"attribute without value", "<svg width>", std::string(R"(attribute "width" of <svg> has no value)")},
      {"unquoted value", "<svg width=3>", std::string("has no quoted value")},
      {"twice", R"(<svg width="1" width="2" height="2">)", std::string("width of <svg> is given twice")},
      {"another element", "<html><svg width=\"1\" height=\"1\">", std::string(R"(the first element is "html")")},
      {"comment not closed", "<!-- <svg width=\"1\" height=\"1\">", std::string("is not closed")},
      {"nothing", "", std::string("neither an SVG nor a PNG")},
      {"a megabyte of '<'", std::string(1 << 20, '<'), std::string("(1048575 characters)")},
      {"PNG cut short", kPngSignature + Be32(13) + "IHDR", std::string("PNG header is cut short")},
      {"PNG of width 0", kPngSignature + Be32(13) + "IHDR" + Be32(0) + Be32(200), std::string("not more than 0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The type held in want decides the kind of case: a size must be read, a text must be found in
    // the error.
    if (const auto* size = std::get_if<ImageSize>(&c.want)) {
      const ImageSize got = ParseImageSize(c.bytes);
      EXPECT_FLOAT_EQ(got.width, size->width);
      EXPECT_FLOAT_EQ(got.height, size->height);
    } else {
      try {
        const ImageSize got = ParseImageSize(c.bytes);
        // Reached only when the bytes were read after all. It does not end the test, so the
        // remaining cases still run.
        ADD_FAILURE() << "read " << got.width << "x" << got.height;
      } catch (const MediaError& e) {
        EXPECT_NE(std::string(e.what()).find(std::get<std::string>(c.want)), std::string::npos) << e.what();
        // Matters for inputs such as the 100,000 digits, which would fill the log if the message
        // quoted them whole.
        EXPECT_LT(std::string(e.what()).size(), 200u) << "a message stays short";
      }
    }
  }
}

TEST(MediaInfo, SoundLengthsFromAnyBytes) {
  // At the 8000 bytes a second used below, these 4000 bytes last half a second.
  const std::string data4000 = Chunk("data", std::string(4000, '\0'));
  struct Case {
    const char* what;
    std::string bytes;
    Outcome<double> want;
  };
  // The size 0xFFFFFFF8 is chosen for its sum: with the 8 bytes of a chunk header it makes exactly
  // 2^32, which is 0 in 32 bits, so a position counted that way would not move on. An open data
  // size counts the bytes present: 2000 at 8000 a second is 0.25. For Ogg the last granule is
  // divided by the rate, 88200 / 44100 = 2, and a page with all granule bits set is passed over
  // for the one before it.
  const Case cases[] = {
      {"WAV", Wav(Fmt(8000) + data4000), 0.5},
      {"odd chunk padded", Wav(Chunk("LIST", "abc") + Fmt(8000) + data4000), 0.5},
      {"huge chunk after the data", Wav(Fmt(8000) + data4000 + Chunk("LIST", 0xFFFFFFF8u, "x")), 0.5},
      {"open data size counts what is there", Wav(Fmt(8000) + Chunk("data", 0xFFFFFFFFu, std::string(2000, '\0'))),
       0.25},
      {"huge chunk first", Wav(Chunk("LIST", 0xFFFFFFF8u, std::string(16, 'x'))), std::string("has no fmt chunk")},
      {"huge chunk between", Wav(Fmt(8000) + Chunk("LIST", 0xFFFFFFF8u, std::string(16, 'x')) + data4000),
       std::string("has no data chunk")},
      {"fmt cut short", Wav(Chunk("fmt ", std::string(8, '\0'))), std::string("fmt chunk is cut short")},
      {"byte rate 0", Wav(Fmt(0) + data4000), std::string("byte rate is 0")},
      {"RIFF but cut short", std::string("RIFF\0\0\0\0WAV", 11), std::string("neither a WAV nor an Ogg Vorbis file")},
      {"Ogg Vorbis", OggPage(0, VorbisIdent(44100)) + OggPage(88200, "audio"), 2.0},
      {"last page ends no packet", OggPage(0, VorbisIdent(44100)) + OggPage(44100, "a") + OggPage(~0ull, "b"), 1.0},
      {"Ogg without Vorbis", OggPage(0, std::string("\1opus") + std::string(20, '\0')),
       std::string("no Vorbis identification header")},
      {"Ogg rate 0", OggPage(0, VorbisIdent(0)), std::string("sample rate is 0")},
      {"Ogg cut short", std::string("OggS\0\2", 6), std::string("first Ogg page is cut short")},
      {"text", "hello", std::string("neither a WAV nor an Ogg Vorbis file")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (const auto* seconds = std::get_if<double>(&c.want)) {
      EXPECT_DOUBLE_EQ(ParseAudioLength(c.bytes), *seconds);
    } else {
      try {
        // If the parser throws, as it should, the message is never finished and no failure is
        // recorded; control goes straight to the catch.
        ADD_FAILURE() << "read " << ParseAudioLength(c.bytes) << " s";
      } catch (const MediaError& e) {
        EXPECT_NE(std::string(e.what()).find(std::get<std::string>(c.want)), std::string::npos) << e.what();
      }
    }
  }
}

TEST(MediaInfo, TheLoaderNamesTheAssetAndWhatIsWrongWithIt) {
  const auto root = std::filesystem::temp_directory_path() / ("media-info-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "sprites");
  std::filesystem::create_directories(root / "audio/se");
  std::ofstream(root / "sprites/dot.svg") << R"(<svg width="." height="10">)";
  // Binary mode keeps the bytes as they are on platforms that would translate line ends.
  std::ofstream(root / "audio/se/loop.wav", std::ios::binary) << Wav(Chunk("LIST", 0xFFFFFFF8u, std::string(16, 'x')));
  Assets assets;
  assets.SetRoot(root);
  struct Case {
    std::function<void()> load;
    std::string message;
  };
  // The loader puts the kind of asset and its quoted path before the parser's own words, and
  // throws a DataError where the parser throws a MediaError. The whole text is compared, so a
  // change of wording in either part shows here.
  const Case cases[] = {
      {[&] { assets.LoadSprite("sprites/dot.svg"); }, R"(sprite "sprites/dot.svg": width "." is not a number)"},
      {[&] { assets.LoadClip("audio/se/loop.wav"); }, R"(clip "audio/se/loop.wav": the WAV has no fmt chunk)"},
  };
  for (const Case& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << "loaded; wanted " << c.message;
    } catch (const DataError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  try {
    // Called without the loader, so the message has only the system's reason and no asset name;
    // adding the name is the loader's part.
    ReadImageSize(root / "sprites/none.svg");
    ADD_FAILURE() << "read a missing file";
  } catch (const MediaError& e) {
    EXPECT_STREQ(e.what(), "cannot be opened: No such file or directory");
  }
  std::filesystem::remove_all(root);
}
