#include "devserver/identity_token.h"

#include <array>

namespace velmora::devserver {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::optional<nlohmann::json> parseObject(const std::string& part) {
  auto text = base64UrlDecode(part);
  if (!text) return std::nullopt;
  auto value = nlohmann::json::parse(*text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

std::string stringMember(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<std::string> base64UrlDecode(const std::string& in) {
  std::array<int, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
  std::string out;
  unsigned bits = 0;
  int count = 0;
  // Each character adds 6 bits, and a byte leaves whenever 8 are there. "TQ" is 19 and 16: 19 * 64
  // + 16 = 1232, and 1232 >> 4 = 77, which is 'M'; the 4 bits left over are dropped. Any character
  // outside the alphabet fails the whole text.
  for (char c : in) {
    if (c == '=') break;
    const int v = table[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    bits = (bits << 6) | unsigned(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(char((bits >> count) & 0xFF));
    }
  }
  return out;
}

std::string base64UrlEncode(const std::string& in) {
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (unsigned char c : in) {
    bits = (bits << 8) | c;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out.push_back(kAlphabet[(bits >> count) & 0x3F]);
    }
  }
  // Leftover bits are padded with zeros on the right: 'M' (77) first gives 19, 'T', then its last
  // 2 bits become 16, 'Q'.
  if (count > 0) out.push_back(kAlphabet[(bits << (6 - count)) & 0x3F]);
  return out;
}

IdentityTokenCheck::IdentityTokenCheck(std::string projectId, bool emulatorMode)
    : projectId_(std::move(projectId)), emulatorMode_(emulatorMode) {}

std::string IdentityTokenCheck::issuer() const { return "https://securetoken.google.com/" + projectId_; }

std::optional<TokenIdentity> IdentityTokenCheck::check(const std::string& header, std::int64_t now) const {
  static const std::string kBearer = "Bearer ";
  // Outside emulator mode every token is refused. The prefix must match exactly, including case
  // and the space.
  if (!emulatorMode_ || header.compare(0, kBearer.size(), kBearer) != 0) return std::nullopt;
  const std::string token = header.substr(kBearer.size());
  const auto dot1 = token.find('.');
  // Exactly two dots are required; the part after the second may be empty, as in "a.b.".
  const auto dot2 = dot1 == std::string::npos ? dot1 : token.find('.', dot1 + 1);
  if (dot2 == std::string::npos || token.find('.', dot2 + 1) != std::string::npos) return std::nullopt;

  const auto head = parseObject(token.substr(0, dot1));
  const auto claims = parseObject(token.substr(dot1 + 1, dot2 - dot1 - 1));
  if (!head || !claims) return std::nullopt;
  // The emulator's tokens are unsigned; anything claiming a signature we cannot verify here.
  if (stringMember(*head, "alg") != "none") return std::nullopt;

  if (stringMember(*claims, "iss") != issuer()) return std::nullopt;
  const auto aud = claims->find("aud");
  if (aud == claims->end() || !aud->is_string() || aud->get<std::string>() != projectId_) return std::nullopt;
  const auto exp = claims->find("exp");
  // A token is already expired in the second it names: with exp 1000 it passes at 999 and fails at
  // 1000.
  if (exp == claims->end() || !exp->is_number() || exp->get<double>() <= double(now)) return std::nullopt;
  const std::string sub = stringMember(*claims, "sub");
  if (sub.empty() || sub.size() > 128) return std::nullopt;

  // Only the subject is required; a missing e-mail, name or picture becomes an empty string.
  return TokenIdentity{sub, stringMember(*claims, "email"), stringMember(*claims, "name"),
                       stringMember(*claims, "picture")};
}

}  // namespace velmora::devserver
