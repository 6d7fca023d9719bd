#pragma once

// The bytes of an expression token string. Token strings are also written into generated pages
// for the applet, so these values are a wire format and never change.
namespace ExpressionToken {

constexpr unsigned char kEnd = 0; // what the reader sees past the last byte
constexpr unsigned char kAnd = 35;
constexpr unsigned char kOr = 36;
constexpr unsigned char kEqual = 37;
constexpr unsigned char kNotEqual = 38;
constexpr unsigned char kLess = 39;
constexpr unsigned char kGreater = 40;
constexpr unsigned char kLessEqual = 41;
constexpr unsigned char kGreaterEqual = 42;
constexpr unsigned char kPlus = 43;
constexpr unsigned char kMinus = 44;
constexpr unsigned char kTimes = 45;
constexpr unsigned char kDivide = 46;
constexpr unsigned char kRemainder = 47;
constexpr unsigned char kNot = 48;
constexpr unsigned char kPower = 49;
constexpr unsigned char kOpen = 50;
constexpr unsigned char kClose = 51;
constexpr unsigned char kFirstFunction = 60;
constexpr unsigned char kLastFunction = 87;
constexpr unsigned char kConstant = 95;   // opens and closes a constant
constexpr unsigned char kEscape = 92;     // a constant's delimiter right after it does not close
constexpr unsigned char kComma = 100;
constexpr unsigned char kUserVariable = 101; // kinds 0, 1, 2 follow in order
constexpr unsigned char kReservedVariable = 102;
constexpr unsigned char kBuiltInVariable = 103;
constexpr unsigned char kIndexOffset = 35; // a variable's index byte is index + 35

// Function ids.
enum Function : unsigned char {
    kAbs = 60, kRnd = 61, kAcos = 63, kAsin = 64, kAtan = 65, kSin = 66, kCeil = 67, kCos = 68,
    kSqrt = 69, kFloor = 70, kLog = 71, kTan = 72, kDate = 74, kDay = 75, kMonth = 76,
    kYear = 77, kTime = 78, kHour = 79, kMinute = 80, kSecond = 81, kChar = 82, kToken = 83,
    kLeft = 84, kRight = 85, kMid = 86, kLen = 87,
};

} // namespace ExpressionToken
