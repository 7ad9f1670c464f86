/* SFNTLayoutTypes.h: the font feature types and selectors of AAT fonts (the values of
   kCTFontFeatureTypeIdentifierKey and kCTFontFeatureSelectorIdentifierKey), with the layout tables' tags. */
#ifndef __SFNTLAYOUTTYPES__
#define __SFNTLAYOUTTYPES__

#include <MacTypes.h>

/* Feature types. */
enum {
    /* Type values are not contiguous: 7 and 12 are unassigned, and the list jumps from 39 to 103.
       An array indexed by feature type has to allow for these gaps. */
    kAllTypographicFeaturesType = 0,
    kLigaturesType = 1,
    kCursiveConnectionType = 2,
    kLetterCaseType = 3,
    kVerticalSubstitutionType = 4,
    kLinguisticRearrangementType = 5,
    kNumberSpacingType = 6,
    kSmartSwashType = 8,
    kDiacriticsType = 9,
    kVerticalPositionType = 10,
    kFractionsType = 11,
    kOverlappingCharactersType = 13,
    kTypographicExtrasType = 14,
    kMathematicalExtrasType = 15,
    kOrnamentSetsType = 16,
    kCharacterAlternativesType = 17,
    kDesignComplexityType = 18,
    kStyleOptionsType = 19,
    kCharacterShapeType = 20,
    kNumberCaseType = 21,
    kTextSpacingType = 22,
    kTransliterationType = 23,
    kAnnotationType = 24,
    kKanaSpacingType = 25,
    kIdeographicSpacingType = 26,
    kUnicodeDecompositionType = 27,
    kRubyKanaType = 28,
    kCJKSymbolAlternativesType = 29,
    kIdeographicAlternativesType = 30,
    kCJKVerticalRomanPlacementType = 31,
    kItalicCJKRomanType = 32,
    kCaseSensitiveLayoutType = 33,
    kAlternateKanaType = 34,
    kStylisticAlternativesType = 35,
    kContextualAlternatesType = 36,
    kLowerCaseType = 37,
    kUpperCaseType = 38,
    kLanguageTagType = 39,
    kCJKRomanSpacingType = 103,
    /* This is the only negative value in these enums. In C it forces the enum's compatible type to
       be signed, which matters when the value is stored in an unsigned field. */
    kLastFeatureType = -1,
};

/* All typographic features. */
enum {
    /* Selector numbers restart at 0 in every enum, so a selector means something only together
       with its feature type. For example, 0 is kAllTypeFeaturesOnSelector under type 0 but
       kRequiredLigaturesOnSelector under type 1. */
    kAllTypeFeaturesOnSelector = 0,
    kAllTypeFeaturesOffSelector = 1,
};

/* Ligatures. */
enum {
    /* Ligature selectors come in On/Off pairs. Each On value is even and its Off value is On + 1,
       so rare ligatures are turned on with 4 and off with 5. */
    kRequiredLigaturesOnSelector = 0,
    kRequiredLigaturesOffSelector = 1,
    kCommonLigaturesOnSelector = 2,
    kCommonLigaturesOffSelector = 3,
    kRareLigaturesOnSelector = 4,
    kRareLigaturesOffSelector = 5,
    kLogosOnSelector = 6,
    kLogosOffSelector = 7,
    kRebusPicturesOnSelector = 8,
    kRebusPicturesOffSelector = 9,
    kDiphthongLigaturesOnSelector = 10,
    kDiphthongLigaturesOffSelector = 11,
    kSquaredLigaturesOnSelector = 12,
    kSquaredLigaturesOffSelector = 13,
    kAbbrevSquaredLigaturesOnSelector = 14,
    kAbbrevSquaredLigaturesOffSelector = 15,
    kSymbolLigaturesOnSelector = 16,
    kSymbolLigaturesOffSelector = 17,
    kContextualLigaturesOnSelector = 18,
    kContextualLigaturesOffSelector = 19,
    kHistoricalLigaturesOnSelector = 20,
    kHistoricalLigaturesOffSelector = 21,
};

/* Cursive connection. */
enum {
    /* Unlike the paired enums, these three selectors are alternatives of one setting, so exactly
       one value is chosen rather than each being toggled. */
    kUnconnectedSelector = 0,
    kPartiallyConnectedSelector = 1,
    kCursiveSelector = 2,
};

/* Letter case (superseded by the lower and upper case features). */
enum {
    /* Six mutually exclusive choices. The small-caps value 3 here is a different number from the
       small-caps selectors under kLowerCaseType and kUpperCaseType, which are both 1. */
    kUpperAndLowerCaseSelector = 0,
    kAllCapsSelector = 1,
    kAllLowerCaseSelector = 2,
    kSmallCapsSelector = 3,
    kInitialCapsSelector = 4,
    kInitialCapsAndSmallCapsSelector = 5,
};

/* Vertical substitution. */
enum {
    /* In a toggle pair, 0 means on and 1 means off, which is the reverse of a C boolean. A
       true/false flag therefore cannot be cast straight into a selector. */
    kSubstituteVerticalFormsOnSelector = 0,
    kSubstituteVerticalFormsOffSelector = 1,
};

/* Linguistic rearrangement. */
enum {
    kLinguisticRearrangementOnSelector = 0,
    kLinguisticRearrangementOffSelector = 1,
};

/* Number spacing. */
enum {
    /* Exclusive choices for digit width. The third- and quarter-width values 2 and 3 differ from
       their text-spacing counterparts, which are 3 and 4 under kTextSpacingType. */
    kMonospacedNumbersSelector = 0,
    kProportionalNumbersSelector = 1,
    kThirdWidthNumbersSelector = 2,
    kQuarterWidthNumbersSelector = 3,
};

/* Smart swashes. */
enum {
    /* Five swash positions, each an On/Off pair: position k is turned on by 2k and off by 2k + 1.
       For example, line-final is position 3, so it uses 6 and 7. */
    kWordInitialSwashesOnSelector = 0,
    kWordInitialSwashesOffSelector = 1,
    kWordFinalSwashesOnSelector = 2,
    kWordFinalSwashesOffSelector = 3,
    kLineInitialSwashesOnSelector = 4,
    kLineInitialSwashesOffSelector = 5,
    kLineFinalSwashesOnSelector = 6,
    kLineFinalSwashesOffSelector = 7,
    kNonFinalSwashesOnSelector = 8,
    kNonFinalSwashesOffSelector = 9,
};

/* Diacritics. */
enum {
    /* A single choice among three ways of treating diacritics, rather than an On/Off toggle. */
    kShowDiacriticsSelector = 0,
    kHideDiacriticsSelector = 1,
    kDecomposeDiacriticsSelector = 2,
};

/* Vertical position. */
enum {
    kNormalPositionSelector = 0,
    kSuperiorsSelector = 1,
    kInferiorsSelector = 2,
    kOrdinalsSelector = 3,
    kScientificInferiorsSelector = 4,
};

/* Fractions. */
enum {
    /* Exclusive choices, with 0 meaning no fractions are formed. */
    kNoFractionsSelector = 0,
    kVerticalFractionsSelector = 1,
    kDiagonalFractionsSelector = 2,
};

/* Overlapping characters. */
enum {
    kPreventOverlapOnSelector = 0,
    kPreventOverlapOffSelector = 1,
};

/* Typographic extras. */
enum {
    /* Six On/Off pairs with the On value even. For example, smart quotes are turned on with 8 and
       off with 9. */
    kHyphensToEmDashOnSelector = 0,
    kHyphensToEmDashOffSelector = 1,
    kHyphenToEnDashOnSelector = 2,
    kHyphenToEnDashOffSelector = 3,
    kSlashedZeroOnSelector = 4,
    kSlashedZeroOffSelector = 5,
    kFormInterrobangOnSelector = 6,
    kFormInterrobangOffSelector = 7,
    kSmartQuotesOnSelector = 8,
    kSmartQuotesOffSelector = 9,
    kPeriodsToEllipsisOnSelector = 10,
    kPeriodsToEllipsisOffSelector = 11,
};

/* Mathematical extras. */
enum {
    /* Same even-On, odd-Off layout as the typographic extras: exponents use 8 and 9, and
       mathematical Greek uses 10 and 11. */
    kHyphenToMinusOnSelector = 0,
    kHyphenToMinusOffSelector = 1,
    kAsteriskToMultiplyOnSelector = 2,
    kAsteriskToMultiplyOffSelector = 3,
    kSlashToDivideOnSelector = 4,
    kSlashToDivideOffSelector = 5,
    kInequalityLigaturesOnSelector = 6,
    kInequalityLigaturesOffSelector = 7,
    kExponentsOnSelector = 8,
    kExponentsOffSelector = 9,
    kMathematicalGreekOnSelector = 10,
    kMathematicalGreekOffSelector = 11,
};

/* Ornament sets. */
enum {
    /* Exclusive ornament sets, with 0 selecting none. */
    kNoOrnamentsSelector = 0,
    kDingbatsSelector = 1,
    kPiCharactersSelector = 2,
    kFleuronsSelector = 3,
    kDecorativeBordersSelector = 4,
    kInternationalSymbolsSelector = 5,
    kMathSymbolsSelector = 6,
};

/* Character alternatives. */
enum {
    /* Only selector 0 is named for this feature type. */
    kNoAlternatesSelector = 0,
};

/* Design complexity. */
enum {
    /* Levels are counted from 1 but selectors from 0, so level n is selector n - 1. For example,
       kDesignLevel3Selector is 2. */
    kDesignLevel1Selector = 0,
    kDesignLevel2Selector = 1,
    kDesignLevel3Selector = 2,
    kDesignLevel4Selector = 3,
    kDesignLevel5Selector = 4,
};

/* Style options. */
enum {
    kNoStyleOptionsSelector = 0,
    kDisplayTextSelector = 1,
    kEngravedTextSelector = 2,
    kIlluminatedCapsSelector = 3,
    kTitlingCapsSelector = 4,
    kTallCapsSelector = 5,
};

/* Character shape. */
enum {
    /* Exclusive glyph-shape sets. The JIS selectors are not in year order by value: 1978, 1983 and
       1990 are 2 to 4, while 2004 is 11. */
    kTraditionalCharactersSelector = 0,
    kSimplifiedCharactersSelector = 1,
    kJIS1978CharactersSelector = 2,
    kJIS1983CharactersSelector = 3,
    kJIS1990CharactersSelector = 4,
    kTraditionalAltOneSelector = 5,
    kTraditionalAltTwoSelector = 6,
    kTraditionalAltThreeSelector = 7,
    kTraditionalAltFourSelector = 8,
    kTraditionalAltFiveSelector = 9,
    kExpertCharactersSelector = 10,
    kJIS2004CharactersSelector = 11,
    kHojoCharactersSelector = 12,
    kNLCCharactersSelector = 13,
    kTraditionalNamesCharactersSelector = 14,
};

/* Number case. */
enum {
    kLowerCaseNumbersSelector = 0,
    kUpperCaseNumbersSelector = 1,
};

/* Text spacing. */
enum {
    /* Exclusive; the alternate proportional and half-width forms, 5 and 6, are separate values
       from the plain forms, 0 and 2. */
    kProportionalTextSelector = 0,
    kMonospacedTextSelector = 1,
    kHalfWidthTextSelector = 2,
    kThirdWidthTextSelector = 3,
    kQuarterWidthTextSelector = 4,
    kAltProportionalTextSelector = 5,
    kAltHalfWidthTextSelector = 6,
};

/* Transliteration. */
enum {
    /* Exclusive; Hanja to Hangul appears as 1 and again as the three alternates 7 to 9. */
    kNoTransliterationSelector = 0,
    kHanjaToHangulSelector = 1,
    kHiraganaToKatakanaSelector = 2,
    kKatakanaToHiraganaSelector = 3,
    kKanaToRomanizationSelector = 4,
    kRomanizationToHiraganaSelector = 5,
    kRomanizationToKatakanaSelector = 6,
    kHanjaToHangulAltOneSelector = 7,
    kHanjaToHangulAltTwoSelector = 8,
    kHanjaToHangulAltThreeSelector = 9,
};

/* Annotation. */
enum {
    /* Exclusive annotation styles, with 0 for none. The inverted box styles come last, at 9 and
       10, after the inverted circle at 4. */
    kNoAnnotationSelector = 0,
    kBoxAnnotationSelector = 1,
    kRoundedBoxAnnotationSelector = 2,
    kCircleAnnotationSelector = 3,
    kInvertedCircleAnnotationSelector = 4,
    kParenthesisAnnotationSelector = 5,
    kPeriodAnnotationSelector = 6,
    kRomanNumeralAnnotationSelector = 7,
    kDiamondAnnotationSelector = 8,
    kInvertedBoxAnnotationSelector = 9,
    kInvertedRoundedBoxAnnotationSelector = 10,
};

/* Kana spacing. */
enum {
    kFullWidthKanaSelector = 0,
    kProportionalKanaSelector = 1,
};

/* Ideographic spacing. */
enum {
    kFullWidthIdeographsSelector = 0,
    kProportionalIdeographsSelector = 1,
    kHalfWidthIdeographsSelector = 2,
};

/* Unicode decomposition. */
enum {
    /* Three On/Off pairs: canonical composition uses 0 and 1, compatibility 2 and 3, and
       transcoding 4 and 5. */
    kCanonicalCompositionOnSelector = 0,
    kCanonicalCompositionOffSelector = 1,
    kCompatibilityCompositionOnSelector = 2,
    kCompatibilityCompositionOffSelector = 3,
    kTranscodingCompositionOnSelector = 4,
    kTranscodingCompositionOffSelector = 5,
};

/* Ruby kana. */
enum {
    /* Mixes two schemes. Values 0 and 1 are an exclusive none-or-on choice, while 2 and 3 are an
       On/Off pair for the same effect. The italic CJK roman enum below follows the same layout. */
    kNoRubyKanaSelector = 0,
    kRubyKanaSelector = 1,
    kRubyKanaOnSelector = 2,
    kRubyKanaOffSelector = 3,
};

/* CJK symbol alternatives. */
enum {
    /* Alternate n is selector n, with 0 for none. The ideographic alternatives enum below uses the
       same numbering. */
    kNoCJKSymbolAlternativesSelector = 0,
    kCJKSymbolAltOneSelector = 1,
    kCJKSymbolAltTwoSelector = 2,
    kCJKSymbolAltThreeSelector = 3,
    kCJKSymbolAltFourSelector = 4,
    kCJKSymbolAltFiveSelector = 5,
};

/* Ideographic alternatives. */
enum {
    kNoIdeographicAlternativesSelector = 0,
    kIdeographicAltOneSelector = 1,
    kIdeographicAltTwoSelector = 2,
    kIdeographicAltThreeSelector = 3,
    kIdeographicAltFourSelector = 4,
    kIdeographicAltFiveSelector = 5,
};

/* CJK vertical roman placement. */
enum {
    kCJKVerticalRomanCenteredSelector = 0,
    kCJKVerticalRomanHBaselineSelector = 1,
};

/* Italic CJK roman. */
enum {
    kNoCJKItalicRomanSelector = 0,
    kCJKItalicRomanSelector = 1,
    kCJKItalicRomanOnSelector = 2,
    kCJKItalicRomanOffSelector = 3,
};

/* Case-sensitive layout. */
enum {
    /* Two On/Off pairs: layout uses 0 and 1, and spacing uses 2 and 3. */
    kCaseSensitiveLayoutOnSelector = 0,
    kCaseSensitiveLayoutOffSelector = 1,
    kCaseSensitiveSpacingOnSelector = 2,
    kCaseSensitiveSpacingOffSelector = 3,
};

/* Alternate kana. */
enum {
    /* Horizontal kana uses the pair 0 and 1; vertical kana uses 2 and 3. */
    kAlternateHorizKanaOnSelector = 0,
    kAlternateHorizKanaOffSelector = 1,
    kAlternateVertKanaOnSelector = 2,
    kAlternateVertKanaOffSelector = 3,
};

/* Stylistic alternatives. */
enum {
    /* Selector 0 turns all alternates off, and 1 is unused. Alternate n is turned on by 2n and off
       by 2n + 1; for example, alternate 7 uses 14 and 15, and alternate 20 uses 40 and 41. */
    kNoStylisticAlternatesSelector = 0,
    kStylisticAltOneOnSelector = 2,
    kStylisticAltOneOffSelector = 3,
    kStylisticAltTwoOnSelector = 4,
    kStylisticAltTwoOffSelector = 5,
    kStylisticAltThreeOnSelector = 6,
    kStylisticAltThreeOffSelector = 7,
    kStylisticAltFourOnSelector = 8,
    kStylisticAltFourOffSelector = 9,
    kStylisticAltFiveOnSelector = 10,
    kStylisticAltFiveOffSelector = 11,
    kStylisticAltSixOnSelector = 12,
    kStylisticAltSixOffSelector = 13,
    kStylisticAltSevenOnSelector = 14,
    kStylisticAltSevenOffSelector = 15,
    kStylisticAltEightOnSelector = 16,
    kStylisticAltEightOffSelector = 17,
    kStylisticAltNineOnSelector = 18,
    kStylisticAltNineOffSelector = 19,
    kStylisticAltTenOnSelector = 20,
    kStylisticAltTenOffSelector = 21,
    kStylisticAltElevenOnSelector = 22,
    kStylisticAltElevenOffSelector = 23,
    kStylisticAltTwelveOnSelector = 24,
    kStylisticAltTwelveOffSelector = 25,
    kStylisticAltThirteenOnSelector = 26,
    kStylisticAltThirteenOffSelector = 27,
    kStylisticAltFourteenOnSelector = 28,
    kStylisticAltFourteenOffSelector = 29,
    kStylisticAltFifteenOnSelector = 30,
    kStylisticAltFifteenOffSelector = 31,
    kStylisticAltSixteenOnSelector = 32,
    kStylisticAltSixteenOffSelector = 33,
    kStylisticAltSeventeenOnSelector = 34,
    kStylisticAltSeventeenOffSelector = 35,
    kStylisticAltEighteenOnSelector = 36,
    kStylisticAltEighteenOffSelector = 37,
    kStylisticAltNineteenOnSelector = 38,
    kStylisticAltNineteenOffSelector = 39,
    kStylisticAltTwentyOnSelector = 40,
    kStylisticAltTwentyOffSelector = 41,
};

/* Contextual alternates. */
enum {
    /* Three On/Off pairs: contextual alternates use 0 and 1, swashes 2 and 3, and contextual
       swashes 4 and 5. */
    kContextualAlternatesOnSelector = 0,
    kContextualAlternatesOffSelector = 1,
    kSwashAlternatesOnSelector = 2,
    kSwashAlternatesOffSelector = 3,
    kContextualSwashAlternatesOnSelector = 4,
    kContextualSwashAlternatesOffSelector = 5,
};

/* Lower case. */
enum {
    /* Same values 0 to 2 as the upper-case enum. Only the feature type, 37 or 38, tells the two
       apart. */
    kDefaultLowerCaseSelector = 0,
    kLowerCaseSmallCapsSelector = 1,
    kLowerCasePetiteCapsSelector = 2,
};

/* Upper case. */
enum {
    kDefaultUpperCaseSelector = 0,
    kUpperCaseSmallCapsSelector = 1,
    kUpperCasePetiteCapsSelector = 2,
};

/* CJK roman spacing. */
enum {
    /* Exclusive choices, where the default is 2 rather than 0. */
    kHalfWidthCJKRomanSelector = 0,
    kProportionalCJKRomanSelector = 1,
    kDefaultCJKRomanSelector = 2,
    kFullWidthCJKRomanSelector = 3,
};

/* The tags of the layout tables. */
enum {
    /* Each tag packs four ASCII characters with the first in the most significant byte. They
       compare equal to a table tag read from a font as a big-endian 32-bit value. */
    kMORTTag = 0x6D6F7274, /* 'mort' */
    kMORXTag = 0x6D6F7278, /* 'morx' */
    kKERXTag = 0x6B657278, /* 'kerx' */
    kPROPTag = 0x70726F70, /* 'prop' */
    kTRAKTag = 0x7472616B, /* 'trak' */
    kLCARTag = 0x6C636172, /* 'lcar' */
    kOPBDTag = 0x6F706264, /* 'opbd' */
    kBSLNTag = 0x62736C6E, /* 'bsln' */
    kJUSTTag = 0x6A757374, /* 'just' */
    kKERNTag = 0x6B65726E  /* 'kern' */
};

#endif /* __SFNTLAYOUTTYPES__ */
