/* AEPackObject.h: building the descriptors of object specifiers: an object by class, container, key form and key
 * data; offsets, comparisons, logical terms and ranges as key data. */
#ifndef __AEPACKOBJECT__
#define __AEPACKOBJECT__

#include <CoreServices/AEDataModel.h>
#include <CoreServices/AEObjects.h>

CF_EXTERN_C_BEGIN
OSErr CreateOffsetDescriptor(long theOffset, AEDesc *theDescriptor);
OSErr CreateCompDescriptor(DescType comparisonOperator, AEDesc *operand1, AEDesc *operand2, Boolean disposeInputs,
                           AEDesc *theDescriptor);
OSErr CreateLogicalDescriptor(AEDescList *theLogicalTerms, DescType theLogicOperator, Boolean disposeInputs,
                              AEDesc *theDescriptor);
OSErr CreateObjSpecifier(DescType desiredClass, AEDesc *theContainer, DescType keyForm, AEDesc *keyData,
                         Boolean disposeInputs, AEDesc *objSpecifier);
OSErr CreateRangeDescriptor(AEDesc *rangeStart, AEDesc *rangeStop, Boolean disposeInputs, AEDesc *theDescriptor);
CF_EXTERN_C_END

#endif /* __AEPACKOBJECT__ */
