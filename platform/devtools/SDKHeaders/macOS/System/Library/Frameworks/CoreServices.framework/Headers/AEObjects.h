/*
 * AEObjects.h: object specifiers of Apple events: key forms, ordinals, logical and comparison operators, and the
 * descriptor types and keywords that resolving a specifier uses.
 */
#ifndef __AEOBJECTS__
#define __AEOBJECTS__

#include <CoreServices/AEDataModel.h>
#include <CoreServices/AppleEvents.h>

/* One anonymous enum mixes operators, ordinals, keywords, key forms and descriptor types, and some
   values repeat across these roles. formRange equals typeRangeDescriptor, formPropertyID equals
   typeProperty, and keyAEContainer equals keyOriginalAddressAttr, so the keyword or type being
   read decides the meaning. */
enum {
    kAEAND = 'AND ',
    kAEOR = 'OR  ',
    kAENOT = 'NOT ',
    kAEFirst = 'firs',
    kAELast = 'last',
    kAEMiddle = 'midd',
    kAEAny = 'any ',
    kAEAll = 'all ',
    kAENext = 'next',
    kAEPrevious = 'prev',
    keyAECompOperator = 'relo',
    keyAELogicalTerms = 'term',
    keyAELogicalOperator = 'logc',
    /* keyAEObject1 and keyAEObject2 hold the two operands of a comparison whose operator is stored
       under keyAECompOperator. */
    keyAEObject1 = 'obj1',
    keyAEObject2 = 'obj2',
    keyAEDesiredClass = 'want',
    keyAEContainer = 'from',
    keyAEKeyForm = 'form',
    keyAERangeStart = 'star',
    keyAERangeStop = 'stop',
    keyDisposeTokenProc = 'xtok',
    keyAECompareProc = 'cmpr',
    keyAECountProc = 'cont',
    keyAEMarkTokenProc = 'mkid',
    keyAEMarkProc = 'mark',
    keyAEAdjustMarksProc = 'adjm',
    keyAEGetErrDescProc = 'indc',
    /* The key forms say how the data stored under keyAEKeyForm selects elements: by index,
       relative position, test, range, property, name or unique ID. */
    formAbsolutePosition = 'indx',
    formRelativePosition = 'rele',
    formTest = 'test',
    formRange = 'rang',
    formPropertyID = 'prop',
    formName = 'name',
    formUniqueID = 'ID  ',
    typeObjectBeingExamined = 'exmn',
    typeCurrentContainer = 'ccnt',
    typeToken = 'toke',
    typeRelativeDescriptor = 'rel ',
    typeAbsoluteOrdinal = 'abso',
    typeIndexDescriptor = 'inde',
    typeRangeDescriptor = 'rang',
    typeLogicalDescriptor = 'logi',
    typeCompDescriptor = 'cmpd',
    typeOSLTokenList = 'ostl',
    typeWhoseDescriptor = 'whos',
    typeWhoseRange = 'wrng',
    keyAEWhoseRangeStart = 'wstr',
    keyAEWhoseRangeStop = 'wstp',
    keyAEIndex = 'kidx',
    keyAETest = 'ktst',
};

#endif /* __AEOBJECTS__ */
