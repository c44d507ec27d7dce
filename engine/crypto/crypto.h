#pragma once

// The whole crypto and encodings service in one include.
#include "engine/crypto/aes.h"
#include "engine/crypto/aes_gcm.h"
#include "engine/crypto/app_key.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/hash.h"
#include "engine/crypto/random_bytes.h"
#include "engine/crypto/text_encoding.h"
