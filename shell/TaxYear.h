#pragma once

#include <string>

inline constexpr int kTaxYear = 2010;

// The year's decimal text. Throws std::domain_error when it can't be made.
std::string LongYearString(int year);

// Each source file that includes this header has a set of its own.
const std::string kYearString2009 = LongYearString(2009);
const std::string kYearString2010 = LongYearString(2010);
const std::string kYearString2011 = LongYearString(2011);
const std::string kYearString2012 = LongYearString(2012);
const std::string kYearString2008 = LongYearString(2008);
const std::string kYearString2007 = LongYearString(2007);
const std::string kYearString2006 = LongYearString(2006);

const char* const kYearText2009 = kYearString2009.c_str();
const char* const kYearText2010 = kYearString2010.c_str();
const char* const kYearText2011 = kYearString2011.c_str();
const char* const kYearText2012 = kYearString2012.c_str();
const char* const kYearText2008 = kYearString2008.c_str();
const char* const kYearText2007 = kYearString2007.c_str();
const char* const kYearText2006 = kYearString2006.c_str();

const char* const kShortYearText2010 = kYearText2010 + 2;
const char* const kShortYearText2011 = kYearText2011 + 2;
const char* const kShortYearText2012 = kYearText2012 + 2;
const char* const kShortYearText2008 = kYearText2008 + 2;
const char* const kShortYearText2007 = kYearText2007 + 2;
