/* apr_base64.h: Base64 encoding and decoding of the Apache Portable Runtime's utility library. The lengths count the
   terminating NUL of the encoded text. */
#ifndef APR_BASE64_H
#define APR_BASE64_H

#include "apu.h"

#ifdef __cplusplus
extern "C" {
#endif

APU_DECLARE(int) apr_base64_encode_len(int len);
APU_DECLARE(int) apr_base64_encode(char *coded_dst, const char *plain_src, int len_plain_src);
APU_DECLARE(int) apr_base64_encode_binary(char *coded_dst, const unsigned char *plain_src, int len_plain_src);
APU_DECLARE(int) apr_base64_decode_len(const char *coded_src);
APU_DECLARE(int) apr_base64_decode(char *plain_dst, const char *coded_src);
APU_DECLARE(int) apr_base64_decode_binary(unsigned char *plain_dst, const char *coded_src);

#ifdef __cplusplus
}
#endif

#endif /* APR_BASE64_H */
