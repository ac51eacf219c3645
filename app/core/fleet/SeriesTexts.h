// Language keys (section "OTHER") of the write-series window.
#pragma once

namespace zr::seriestext {

inline constexpr int MenuWriteSeries = 7200;
inline constexpr int WindowCaption = 7201;
inline constexpr int RadioCount = 7202;
inline constexpr int NumberDtmf = 7203;
inline constexpr int NumberFiveTone = 7204;
inline constexpr int From = 7205;
inline constexpr int Step = 7206;
inline constexpr int VerifyEach = 7207;
inline constexpr int Start = 7208;
inline constexpr int Stop = 7209;
inline constexpr int ColumnNumber = 7210;
inline constexpr int ColumnSerial = 7211;
inline constexpr int ColumnDtmf = 7212;
inline constexpr int ColumnFiveTone = 7213;
inline constexpr int ColumnResult = 7214;
inline constexpr int ColumnTime = 7215;
inline constexpr int ReadingRadio = 7216;    // %1 the radio's number
inline constexpr int WritingRadio = 7217;    // %1 number, %2 percent
inline constexpr int VerifyingRadio = 7218;  // %1 number, %2 percent
inline constexpr int WaitingRadio = 7219;    // %1 the next radio's number
inline constexpr int Finished = 7220;        // %1 written, %2 asked for
inline constexpr int Stopped = 7221;         // %1 written, %2 asked for
inline constexpr int ResultWritten = 7222;
inline constexpr int ResultVerified = 7223;
inline constexpr int FaultNoAnswer = 7224;
inline constexpr int FaultWrongModel = 7225;
inline constexpr int FaultWrongVersion = 7226;
inline constexpr int FaultWrongBand = 7227;
inline constexpr int FaultPassword = 7228;
inline constexpr int FaultVerify = 7229;
inline constexpr int ResultAlreadyWritten = 7230;
inline constexpr int ResultStopped = 7231;
inline constexpr int AlreadyWrittenMessage = 7232;  // %1 number, %2 serial number
inline constexpr int RunsPastLargest = 7233;        // %1 the ID's name, %2 the largest ID
inline constexpr int NoCount = 7234;
inline constexpr int NoStart = 7235;  // %1 the ID's name
inline constexpr int SaveLogQuestion = 7236;
inline constexpr int SaveLogTitle = 7237;
inline constexpr int LogFilter = 7238;
inline constexpr int LogFailed = 7239;  // %1 the reason
inline constexpr int DtmfName = 7240;
inline constexpr int FiveToneName = 7241;
inline constexpr int Retrying = 7243;

}  // namespace zr::seriestext
