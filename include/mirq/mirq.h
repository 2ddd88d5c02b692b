// Everything a host needs: include this one header and link Mirq::mirq (or pkg-config mirq).
#pragma once

#include "mirq/MirqTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqPlatform.h"
#include "mirq/MirqLibrary.h"
#include "mirq/CMirqInf.h"
#include "mirq/CEffectInf.h"
#include "mirq/CObjectInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CCameraInf.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CMediaInf.h"
