#include "common/scramble.h"

namespace {

// Stored rows depend on every character and number here.
const QString kVisible =
    R"(!"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~)"
    "ĀāČčĒēĢģĪīĶķĻļŅņŌōŖŗŠšŪūŽžĄąĘęĖėĮįŲųÄäÖöÕõÜü€§";
const QString kPlain = kVisible + " ";
const QString kScrambled = kVisible + "¤";

/// Each character is shifted along the alphabet by an amount that depends on all before it.
class Shifter {
 public:
  explicit Shifter(quint32 seed) : state_(seed) {}

  QChar scramble(QChar plain) {
    const qsizetype index = kPlain.indexOf(kPlain.contains(plain) ? plain : '?');
    const qsizetype shifted = (index + shift()) % kPlain.size();
    advance(shifted);
    return kScrambled[shifted];
  }

  QChar unscramble(QChar scrambled) {
    const qsizetype shifted = kScrambled.indexOf(scrambled);
    if (shifted < 0) return '?';
    const qsizetype index = (shifted + kPlain.size() - shift()) % kPlain.size();
    advance(shifted);
    return kPlain[index];
  }

 private:
  qsizetype shift() const { return (state_ >> 16) % kPlain.size(); }
  void advance(qsizetype shifted) {
    state_ = (state_ + static_cast<quint32>(shifted)) * 1'664'525U + 1'013'904'223U;
  }

  quint32 state_;
};

constexpr quint32 kUsersSeed = 0x4B61'6C76;
constexpr quint32 kLogonSeed = 0x6574'7261;

QString Transform(QString text, quint32 seed, QChar (Shifter::*step)(QChar)) {
  Shifter shifter{seed};
  for (QChar& character : text) character = (shifter.*step)(character);
  return text;
}

}  // namespace

QString ScrambleText(const QString& plain) {
  return Transform(plain, kUsersSeed, &Shifter::scramble);
}

QString UnscrambleText(const QString& scrambled) {
  return Transform(scrambled, kUsersSeed, &Shifter::unscramble);
}

QString ScrambleText2(const QString& plain) {
  return Transform(plain, kLogonSeed, &Shifter::scramble);
}
